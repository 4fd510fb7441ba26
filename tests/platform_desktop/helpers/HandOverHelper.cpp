// A second start of the program, for the hand-over tests.
//   nv_test_handover <runtime-dir> <program-path> [args...]
//     plans the hand-over for args and sends it; exit 0 sent, 1 not
//     delivered, 2 nothing to send, 3 this start found no running instance lock.
//     NV_TEST_INSTANCE_TEMP names the folder that stands in for /tmp.
//   nv_test_handover --raw <socket-path> <request>
//     connects without any checks and writes the request (backslash-zero for a NUL); exit 0 when the
//     server closed without a greeting, 1 when it greeted.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform_desktop/HandOver.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--raw") {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, argv[2], sizeof addr.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return 2;
        std::string request = argv[3];
        // A backslash and a zero in the request stand for a NUL byte, which an argument cannot hold.
        for (size_t at; (at = request.find("\\0")) != std::string::npos;) request.replace(at, 2, 1, '\0');
        // The server may have closed already (another user): no SIGPIPE then.
        (void)!send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char c;
        return read(fd, &c, 1) == 1 ? 1 : 0;
    }
    if (argc < 3) return 64;
    const char* temp = std::getenv("NV_TEST_INSTANCE_TEMP");
    nv::TUnixSingleInstance instance(argv[1], "norvane16", argv[2], temp ? temp : "/tmp");
    if (instance.Acquire() != nv::TInstanceRole::irSecond) return 3;
    std::vector<std::string> args(argv + 3, argv + argc);
    auto message = nv::PlanHandOver(args, nv::ExistingFile);
    if (!message) return 2;
    return instance.Send(*message) ? 0 : 1;
}
