// Servers on 127.0.0.1 for the transfer tests: vsftpd (FTP, explicit and
// implicit TLS), OpenSSH's sshd (SFTP) and Apache httpd with mod_dav
// (WebDAV over http and https). Each runs from a temporary folder with its
// own configuration, as the test's user, and stops with its object.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace nvtest {

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

void WriteFile(const std::string& path, const std::string& content, int mode = 0644);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
// Runs a program to its end; its exit code.
int RunProgram(const std::vector<std::string>& argv, const std::string& log);

// A self-signed certificate for 127.0.0.1 (PEM files in the folder).
struct TTestCertificate {
    explicit TTestCertificate(const TTempFolder& dir);
    std::string CertFile, KeyFile;
};

class TLocalServer {
public:
    virtual ~TLocalServer();
    int Port() const { return FPort; }
    // Where the files of the profile's folder lie on this computer.
    const std::string& DataFolder() const { return FData; }
    // The profile's folder as the server names it.
    const std::string& RemoteFolder() const { return FRemote; }
    const TTempFolder& Dir() const { return FDir; }

protected:
    void Start(const std::vector<std::string>& argv);
    void Stop();
    TTempFolder FDir;
    int FPort = 0;
    std::string FData, FRemote;
    pid_t FPid = -1;
};

// Anonymous sign-in with upload rights; tls: 0 none, 1 explicit, 2 implicit.
class TFtpServer : public TLocalServer {
public:
    explicit TFtpServer(int tls = 0);
    std::string CAFile;
};

// Key sign-in for the user running the test.
class TSftpServer : public TLocalServer {
public:
    TSftpServer();
    std::string UserName, ClientKey;
    // "SHA256:..." of the host key, as ssh-keygen shows it.
    std::string HostFingerprint() const;
    // Stops, gives the server a new host key and starts it again.
    void ChangeHostKey();

private:
    void Launch();
};

// Basic sign-in as "user" with the password "p a:ss" (blanks kept).
class TWebDavServer : public TLocalServer {
public:
    explicit TWebDavServer(bool tls = false);
    std::string CAFile;
    static constexpr const char* kUser = "user";
    static constexpr const char* kPassword = " p a:ss ";
};

}  // namespace nvtest
