// One QApplication for the web-form tests, offscreen; the browser's processes
// run without their sandbox and GPU, which the test machines lack.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "LocalHttpsServer.h"
#include "QtTestEnvironment.h"

namespace {

// A home of this process's own whose certificate store trusts a test
// authority made here, with a server certificate it signed for 127.0.0.1 and
// localhost, and one that signs itself. The browser reads the store when it
// starts, so all of this is ready before the first test.
struct TTestHome {
    std::string Home, Certificates;
    TTestHome() {
        char dir[] = "/tmp/nv-webform-XXXXXX";
        if (!mkdtemp(dir)) return;
        Home = dir;
        Certificates = Home + "/certificates";
        setenv("HOME", Home.c_str(), 1);
        const std::string script =
            "set -e; mkdir -p '" + Certificates + "' '" + Home + "/.pki/nssdb'; cd '" + Certificates + "'; "
            "ec='-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes'; "
            "openssl req -x509 $ec -keyout ca.key -out ca.pem -days 2 -subj '/CN=Norvane Test Authority' "
            "-addext 'basicConstraints=critical,CA:TRUE' -addext 'keyUsage=critical,keyCertSign,cRLSign'; "
            "openssl req $ec -keyout trusted.key -out trusted.csr -subj '/CN=127.0.0.1'; "
            "printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nextendedKeyUsage=serverAuth\\n"
            "basicConstraints=CA:FALSE\\nkeyUsage=critical,digitalSignature\\n' > leaf.ext; "
            "openssl x509 -req -in trusted.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out trusted.pem -days 2 "
            "-extfile leaf.ext; "
            "openssl req -x509 $ec -keyout untrusted.key -out untrusted.pem -days 2 -subj '/CN=127.0.0.1' "
            "-addext 'subjectAltName=IP:127.0.0.1,DNS:localhost'; "
            "certutil -N -d 'sql:" + Home + "/.pki/nssdb' --empty-password; "
            "certutil -A -d 'sql:" + Home + "/.pki/nssdb' -n 'Norvane Test Authority' -t 'C,,' -i ca.pem";
        const std::string file = Home + "/make-certificates.sh";
        if (FILE* f = std::fopen(file.c_str(), "w")) {
            std::fputs(script.c_str(), f);
            std::fclose(f);
        }
        const std::string command = "sh '" + file + "' >'" + Home + "/make-certificates.log' 2>&1";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "test certificates not made (%s)\n", command.c_str());
    }
    ~TTestHome() {
        std::error_code ignored;
        if (!Home.empty()) std::filesystem::remove_all(Home, ignored);
    }
};

TTestHome& TestHome() {
    static TTestHome home;
    return home;
}

const bool g_BrowserFlags = [] {
    TestHome();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-gpu-compositing");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

const auto* const g_Environment = nv::test::AddQtTestEnvironment({"nv_tests_webform",
                                                                 [] {
                                                                     QApplication::setApplicationDisplayName(
                                                                         QStringLiteral("Norvane"));
                                                                 },
                                                                 false, true});

}  // namespace

const std::string& nv::test::TestCertificateDir() {
    return TestHome().Certificates;
}

// What the browser engine keeps to the end of the process, which the sanitizer would report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6Quick.so\n"
           "leak:libQt6Qml.so\n"
           "leak:libfontconfig.so\n"
           "leak:libqoffscreen.so\n";
}

// The browser engine frees some of its own objects with a size of another
// type; that is inside the engine, not ours.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
