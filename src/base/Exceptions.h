// Exception hierarchy shared by all non-widget code.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace nv {

// what() and Message() are the fixed user text that callers and tests compare;
// Detail() says what failed (element, offset, value) for the log and for tests.
// A detail never holds a secret: it names the field instead of its value.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }
    const std::string& Detail() const noexcept { return FDetail; }

    // Appends a part to the detail, "; " between parts; a rethrow adds the
    // outer context to the same object: catch (Exception& e) { e.AddDetail(..); throw; }
    void AddDetail(std::string_view part);

protected:
    std::string FMessage;
    std::string FDetail;
};

// The exception with a detail, keeping its type: throw WithDetail(EReadError(), "offset 12").
template <class E>
E WithDetail(E e, std::string_view detail) {
    e.AddDetail(detail);
    return e;
}

// The exception being handled, for a log line inside a catch block: its text
// and detail, "unknown exception" for anything not derived from std::exception.
std::string CurrentExceptionText();

// The silent abort: ends an operation without showing a message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

class EConvertError : public Exception {
    using Exception::Exception;
};

// An index outside a list or collection.
class EListError : public Exception {
public:
    explicit EListError(int index) : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
    using Exception::Exception;
};

// Strict UTF-8 reading failed.
class EEncodingError : public Exception {
public:
    EEncodingError() : Exception("No mapping for the Unicode character exists in the target multi-byte code page.") {}
    using Exception::Exception;
};

class EStreamError : public Exception {
    using Exception::Exception;
};
class EReadError : public EStreamError {
public:
    EReadError() : EStreamError("Stream read error") {}
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError("Stream write error") {}
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
    using EStreamError::EStreamError;
};
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int code) : Exception(std::move(message)), ErrorCode(code) {}
    int ErrorCode;
};

// Errors of the database layer with fixed English texts.
class ENVException : public Exception {
    using Exception::Exception;
};
class EInvalidFileFormat : public ENVException {
public:
    EInvalidFileFormat() : ENVException("Invalid file format.") {}
    using ENVException::ENVException;
};
class EInvalidPassword : public ENVException {
public:
    EInvalidPassword() : ENVException("Invalid password.") {}
    using ENVException::ENVException;
};

// Raised by the AES streams.
class ECipherException : public Exception {
public:
    ECipherException() : Exception("Invalid file format.") {}
    using Exception::Exception;
};

// zlib failures.
class EZCompressionError : public Exception {
    using Exception::Exception;
};
class EZDecompressionError : public Exception {
    using Exception::Exception;
};

// Throws EInOutError with the system's text for errno (or the given code).
[[noreturn]] void RaiseLastOSError(int code = 0);
std::string SysErrorMessage(int code);

}  // namespace nv
