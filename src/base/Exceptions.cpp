/*
 * Assembles exception texts and raises system errors as EInOutError.
 */
#include "base/Exceptions.h"

#include <cerrno>
#include <cstring>

namespace nv {

void Exception::AddDetail(std::string_view part) {
    if (part.empty()) return;
    if (!FDetail.empty()) FDetail += "; ";
    FDetail += part;
}

std::string CurrentExceptionText() {
    try {
        // Rethrows the current exception to learn its type; with none being handled this ends the
        // program. Exception is caught ahead of its base std::exception, or the detail would be
        // lost.
        throw;
    } catch (const Exception& e) {
        return e.Detail().empty() ? e.Message() : e.Message() + " (" + e.Detail() + ")";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string SysErrorMessage(int code) {
    char buf[256];
    // GNU strerror_r may return a static string instead of filling buf.
    const char* text = strerror_r(code, buf, sizeof buf);
    return text ? std::string(text) : std::string();
}

void RaiseLastOSError(int code) {
    if (code == 0) code = errno;
    throw EInOutError(SysErrorMessage(code), code);
}

}  // namespace nv
