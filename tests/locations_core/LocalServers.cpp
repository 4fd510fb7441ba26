#include "LocalServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "WaitDeadline.h"

namespace nvtest {
namespace fs = std::filesystem;

TTempFolder::TTempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "nv-inet-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X of the template, so it needs the string's own
    // buffer. It creates the folder with mode 0700, which is why the mode is widened below.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    FPath = tmpl;
    // Servers that drop their rights must still reach their files.
    ::chmod(FPath.c_str(), 0755);
}

TTempFolder::~TTempFolder() {
    // With an error_code remove_all does not throw on file errors, which would end the process if
    // it happened in a destructor.
    std::error_code ec;
    fs::remove_all(FPath, ec);
}

void WriteFile(const std::string& path, const std::string& content, int mode) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing before the check brings out errors that only show when the buffer is written, such
    // as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
    ::chmod(path.c_str(), static_cast<mode_t>(mode));
}

// A file that cannot be opened gives an empty text and no error. Callers rely on this when they
// add a log to an exception message.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// True for folders too, and a link counts only if its target exists.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

namespace {

// Starts a program without waiting for it and returns its process id; the caller has to reap it
// with waitpid. An exec that fails is not reported here but shows up as exit code 127.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& log) {
    std::vector<char*> args;
    // The pointers refer to the strings of argv, which stay valid until exec replaces the child.
    // The cast is needed for the signature of execv, which does not change the texts.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Opened for appending, so several runs can share one log, as the two key generations do
        // with keygen.log.
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int null = ::open("/dev/null", O_RDONLY);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        // Input comes from /dev/null, so a program that asks a question gets end of file and does
        // not wait for the terminal.
        if (null >= 0) dup2(null, 0);
        // Gives the child its own process group, which lets Stop reach the workers it forks
        // through the negative process id.
        setpgid(0, 0);
        execv(args[0], args.data());
        // _exit leaves out the exit handlers and stream buffers copied from the test process,
        // which would otherwise run or be written twice.
        _exit(127);
    }
    return pid;
}

// Binding with port 0 lets the system choose a free port, and getsockname tells which one it was.
// The socket is closed again so that the server can bind the port itself.
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        ::close(s);
        throw std::runtime_error("no free port");
    }
    ::close(s);
    return ntohs(a.sin_port);
}

// Tries one connection and drops it at once. On the loopback address a port without a listener
// refuses immediately, so polling this is cheap.
bool Accepts(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// A user id without an entry in the password database gives "root".
std::string UserName() {
    const passwd* pw = getpwuid(getuid());
    return pw ? pw->pw_name : "root";
}

}  // namespace

// Waits for the program to end. Returns its exit code, 127 if it could not be started, or -1 if a
// signal ended it, so callers only compare with 0.
int RunProgram(const std::vector<std::string>& argv, const std::string& log) {
    const pid_t pid = Spawn(argv, log);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes a self-signed certificate that can also serve as the CA file of the client. The address is
// in subjectAltName because clients compare an IP address with that entry. The key has no
// passphrase, so the servers start without asking.
TTestCertificate::TTestCertificate(const TTempFolder& dir) : CertFile(dir / "cert.pem"), KeyFile(dir / "key.pem") {
    const int rc = RunProgram({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                               "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                               "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", KeyFile, "-out", CertFile},
                              dir / "openssl.log");
    if (rc != 0) throw std::runtime_error("openssl req failed: " + ReadFile(dir / "openssl.log"));
    ::chmod(KeyFile.c_str(), 0644);
}

// Runs before the members are destroyed, so a server has ended by the time its temporary folder is
// removed.
TLocalServer::~TLocalServer() { Stop(); }

void TLocalServer::Stop() {
    // Also makes Stop harmless when nothing runs: FPid is -1 after a stop or an early end, and
    // kill with -1 as its target would address every process of the user.
    if (FPid > 0) {
        ::kill(-FPid, SIGTERM);
        ::kill(FPid, SIGTERM);
        int status = 0;
        // waitpid with WNOHANG returns 0 while the child still runs, so this gives it up to 200
        // times 10 ms, about two seconds, to end by itself.
        for (int i = 0; i < 200 && waitpid(FPid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Had the loop reaped the child, this call returns -1 and not 0, so SIGKILL is only sent
        // to one that is still running.
        if (waitpid(FPid, &status, WNOHANG) == 0) {
            ::kill(-FPid, SIGKILL);
            ::kill(FPid, SIGKILL);
            // Waiting without a limit is fine after SIGKILL, which a process cannot ignore, and it
            // leaves no zombie.
            waitpid(FPid, &status, 0);
        }
        FPid = -1;
    }
}

// Needs FPort to be set and to match the configuration already written, as a connection to that
// port is the sign that the server is ready.
void TLocalServer::Start(const std::vector<std::string>& argv) {
    const std::string log = FDir / "server.log";
    FPid = Spawn(argv, log);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
    while (!Accepts(FPort)) {
        int status = 0;
        // Notices a server that gave up, for example over its configuration, and reports its log
        // at once instead of waiting for the deadline.
        if (waitpid(FPid, &status, WNOHANG) == FPid) {
            // The child is already reaped, and its id may be given to another process, so Stop
            // must not signal it.
            FPid = -1;
            throw std::runtime_error(argv[0] + " ended: " + ReadFile(log));
        }
        // FPid stays set here. When the constructor of a server throws, the base class is already
        // complete, so its destructor still stops the process.
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(argv[0] + " did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// tls is 0 for plain FTP, 2 for implicit TLS, which begins with the first byte, and any other
// value for explicit TLS, which the client asks for on the plain connection.
TFtpServer::TFtpServer(int tls) {
    FPort = FreePort();
    const bool root = getuid() == 0;
    const std::string top = FDir / "ftp";
    // Uploads go to db and not to the top folder, because vsftpd refuses to lock a user into a
    // root folder that this user may write to.
    fs::create_directories(top + "/db");
    // vsftpd wants an empty folder for secure_chroot_dir.
    fs::create_directories(FDir / "empty");
    ::chmod((top + "/db").c_str(), 0777);
    FData = top + "/db";
    // As root the anonymous user is kept in its folder; otherwise it sees the real paths.
    FRemote = root ? "/db/" : FData + "/";
    // background=NO keeps vsftpd the direct child that Start and Stop work with. The write options
    // are all needed: without them an anonymous user may only read.
    std::string conf =
        "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(FPort) +
        "\nbackground=NO\nanonymous_enable=YES\nno_anon_password=YES\nanon_root=" + top +
        "\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\nanon_umask=022\n"
        "write_enable=YES\nlocal_enable=NO\nseccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
        "pasv_enable=YES\npasv_address=127.0.0.1\nport_enable=YES\nconnect_from_port_20=NO\n"
        "secure_chroot_dir=" + FDir.Path() + "/empty\nxferlog_enable=NO\ndual_log_enable=NO\n"
        "vsftpd_log_file=" + FDir.Path() + "/vsftpd.log\nhide_ids=YES\n";
    if (!root) conf += "run_as_launching_user=YES\n";
    if (tls) {
        // The object only lives in this block, but the files it made stay in FDir for as long as
        // the server does.
        TTestCertificate cert(FDir);
        CAFile = cert.CertFile;
        // require_ssl_reuse=NO lets a client open data connections with a new TLS session; by
        // default vsftpd insists on the session of the control connection.
        conf += "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_data_ssl=YES\nforce_anon_logins_ssl=YES\n"
                "ssl_sslv2=NO\nssl_sslv3=NO\nrequire_ssl_reuse=NO\nrsa_cert_file=" +
                cert.CertFile + "\nrsa_private_key_file=" + cert.KeyFile + "\n";
        if (tls == 2) conf += "implicit_ssl=YES\n";
    }
    WriteFile(FDir / "vsftpd.conf", conf, 0600);
    Start({"/usr/sbin/vsftpd", FDir / "vsftpd.conf"});
}

// Two key pairs are made: the client key, whose public half becomes the only authorized key, and
// the host key by which clients recognise the server.
TSftpServer::TSftpServer() {
    FPort = FreePort();
    UserName = nvtest::UserName();
    FData = FDir / "sftp";
    fs::create_directories(FData);
    // internal-sftp is not locked into a folder here, so the remote path is the full local path.
    FRemote = FData + "/";
    ClientKey = FDir / "client_key";
    if (RunProgram({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", ClientKey}, FDir / "keygen.log") != 0)
        throw std::runtime_error("ssh-keygen failed");
    if (RunProgram({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", FDir / "host_key"},
                   FDir / "keygen.log") != 0)
        throw std::runtime_error("ssh-keygen failed");
    WriteFile(FDir / "authorized_keys", ReadFile(ClientKey + ".pub"), 0600);
    // sshd started by root needs its privilege-separation folder.
    if (getuid() == 0) fs::create_directories("/run/sshd");
    // StrictModes no keeps sshd from refusing the key file over the modes of the folders above it.
    // All password methods are off, so the client key is the one way in.
    WriteFile(FDir / "sshd_config",
              "Port " + std::to_string(FPort) + "\nListenAddress 127.0.0.1\nHostKey " + FDir.Path() +
                  "/host_key\nPidFile " + FDir.Path() + "/sshd.pid\nAuthorizedKeysFile " + FDir.Path() +
                  "/authorized_keys\nStrictModes no\nUsePAM no\nPasswordAuthentication no\n"
                  "KbdInteractiveAuthentication no\nPubkeyAuthentication yes\nPermitRootLogin prohibit-password\n"
                  "Subsystem sftp internal-sftp\nLogLevel ERROR\n",
              0600);
    Launch();
}

// -D keeps sshd in the foreground, and -e sends its messages to stderr, which Spawn directs into
// server.log.
void TSftpServer::Launch() { Start({"/usr/sbin/sshd", "-D", "-e", "-f", FDir / "sshd_config"}); }

// Computes the host key's fingerprint in the form OpenSSH prints: "SHA256:" and the Base64 of the
// digest without padding. It reads the file each time, so it follows ChangeHostKey.
std::string TSftpServer::HostFingerprint() const {
    // The public key line: "ssh-ed25519 <base64 blob> comment".
    std::istringstream line(ReadFile(FDir / "host_key.pub"));
    std::string type, blob64;
    line >> type >> blob64;
    std::string blob(blob64.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(blob.data()),
                                  reinterpret_cast<const unsigned char*>(blob64.data()), static_cast<int>(blob64.size()));
    size_t len = static_cast<size_t>(n);
    // EVP_DecodeBlock counts padding as decoded zero bytes, so one byte is taken off for each "=".
    // Otherwise they would go into the digest and change it.
    for (size_t i = blob64.size(); i > 0 && blob64[i - 1] == '='; --i) --len;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(blob.data()), len, digest);
    // The 32 bytes of the digest become 44 characters, the last of them "=", so 43 remain. The
    // buffer also has room for the zero byte that EVP_EncodeBlock appends.
    std::string out(64, '\0');
    const int m = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, sizeof digest);
    out.resize(static_cast<size_t>(m));
    while (!out.empty() && out.back() == '=') out.pop_back();
    return "SHA256:" + out;
}

// Starts the server again on the same port with the same settings and a new host key, so a client
// that remembers the old key meets a different one at a known address.
void TSftpServer::ChangeHostKey() {
    Stop();
    // ssh-keygen asks before it overwrites a key, and with /dev/null as input nobody would answer,
    // so the old pair has to go first.
    fs::remove(FDir / "host_key");
    fs::remove(FDir / "host_key.pub");
    if (RunProgram({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", FDir / "host_key"},
                   FDir / "keygen.log") != 0)
        throw std::runtime_error("ssh-keygen failed");
    Launch();
}

// Serves one folder under /dav/ through Apache, with Basic sign-in for the single user kUser.
TWebDavServer::TWebDavServer(bool tls) {
    FPort = FreePort();
    const bool root = getuid() == 0;
    FData = FDir / "dav";
    fs::create_directories(FData);
    fs::create_directories(FDir / "lock");
    ::chmod(FData.c_str(), 0777);
    ::chmod((FDir / "lock").c_str(), 0777);
    FRemote = "/dav/";
    // {SHA} form of the password file.
    unsigned char digest[SHA_DIGEST_LENGTH];
    const std::string pw = kPassword;
    SHA1(reinterpret_cast<const unsigned char*>(pw.data()), pw.size(), digest);
    std::string b64(32, '\0');
    // The 20 bytes of SHA-1 give 28 Base64 characters. The padding stays here, unlike in the
    // fingerprint, and resize cuts off the unused rest of the buffer.
    b64.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), digest, sizeof digest)));
    WriteFile(FDir / "htpasswd", std::string(kUser) + ":{SHA}" + b64 + "\n", 0644);
    const std::string mods = "/usr/lib/apache2/modules/";
    std::string conf = "ServerRoot " + FDir.Path() + "\nServerName 127.0.0.1\nListen 127.0.0.1:" +
                       std::to_string(FPort) + "\nPidFile " + FDir.Path() + "/httpd.pid\nErrorLog " + FDir.Path() +
                       "/error.log\nLogLevel warn\nDefaultRuntimeDir " + FDir.Path() + "\nMutex file:" +
                       FDir.Path() + " default\n";
    // The configuration stands alone, without the system's own, so each module it uses has to be
    // loaded by name.
    for (const char* m : {"mpm_event", "authz_core", "authn_core", "authn_file", "auth_basic", "authz_user", "alias",
                          "dav", "dav_fs"})
        conf += "LoadModule " + std::string(m) + "_module " + mods + "mod_" + m + ".so\n";
    // Started as root, Apache hands its requests to workers running as www-data. They write to the
    // data and lock folders, which is why both were opened to everyone above.
    if (root) conf += "User www-data\nGroup www-data\n";
    conf += "StartServers 1\nServerLimit 1\nThreadsPerChild 8\nMaxRequestWorkers 8\n";
    if (tls) {
        TTestCertificate cert(FDir);
        CAFile = cert.CertFile;
        // mod_ssl is only loaded when asked for, and SSLEngine on applies to the one port there
        // is, so a server speaks either plain HTTP or TLS.
        conf += "LoadModule ssl_module " + mods + "mod_ssl.so\nLoadModule socache_shmcb_module " + mods +
                "mod_socache_shmcb.so\nSSLEngine on\nSSLCertificateFile " + cert.CertFile +
                "\nSSLCertificateKeyFile " + cert.KeyFile + "\n";
    }
    // mod_dav_fs keeps its locks in this database and creates files beside it, so the setting
    // names a file in a folder that the workers can write to.
    conf += "DAVLockDB " + FDir.Path() + "/lock/davlock\nDocumentRoot " + FDir.Path() + "/empty\nAlias /dav " +
            FData + "\n<Directory " + FData + ">\n  DAV On\n  AuthType Basic\n  AuthName dav\n  AuthUserFile " +
            FDir.Path() + "/htpasswd\n  Require valid-user\n</Directory>\n";
    fs::create_directories(FDir / "empty");
    WriteFile(FDir / "httpd.conf", conf, 0644);
    // FOREGROUND keeps Apache from detaching. Otherwise the started process would end at once, and
    // Start would take that for a failure.
    Start({"/usr/sbin/apache2", "-f", FDir / "httpd.conf", "-D", "FOREGROUND"});
}

}  // namespace nvtest
