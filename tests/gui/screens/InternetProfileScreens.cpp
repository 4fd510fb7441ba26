// Screens of the internet server profiles: the list with sample profiles,
// the editor of a new and of a preset-based profile, and the advanced
// settings for SFTP and for explicit TLS.
#include <QTreeWidget>

#include "Screens.h"
#include "locations/InternetProfileDialogs.h"

namespace nv::screens {

namespace {

// Opens the server profile dialogs on sample data: the list, the profile editor and the advanced
// settings. Each open function fills local profile objects, loads them into a new dialog and shows
// it. The locals are destroyed on return, so a dialog must take over what it needs during
// LoadServers or LoadProfile. Close deletes the dialog.
void AddSample(TServerItems& list, TServerType type, const char* host, const char* user, const char* path, int service) {
    TServerItem* s = list.Add();
    s->ServerType = type;
    s->SetHost(host);
    s->UserName = user;
    s->Path = path;
    s->ServiceID = service;
}

QWidget* OpenList() {
    TServerItems sample;
    AddSample(sample, stSFTP, "files.example.org", "anna", "/norvane/", 0);
    AddSample(sample, stWebDAVs, "webdav.hidrive.strato.com", "anna", "/users/anna/Norvane/", 5);
    AddSample(sample, stFTPES, "ftp.example.com", "team", "/shared/", 0);
    auto* w = new TfrmServersManager;
    // The second argument points into sample itself, so it is valid only until this function
    // returns.
    w->LoadServers(sample, &sample.GetItems(1));
    w->show();
    return w;
}

QWidget* OpenProfileEditor(int service, TServerType type) {
    TServerItem item;
    item.ServiceID = service;
    item.ServerType = type;
    // Service 0 stands for a profile without a preset: it gets the example host, and LoadProfile
    // below receives true. With service 5 the preset's host is used and the argument is false.
    item.SetHost(service ? "webdav.hidrive.strato.com" : "files.example.org");
    item.UserName = "anna";
    item.SetPassword2("sample");
    auto* w = new TfrmInternetProfile;
    w->LoadProfile(item, service == 0);
    w->show();
    return w;
}

QWidget* OpenAuthentication(TServerType type) {
    TServerItem item;
    item.ServerType = type;
    item.Authentication = 0;
    // Key file and certificate are both set whatever the type, so the same data serves the SFTP
    // and the TLS screen.
    item.PrivateKey = "/home/anna/.ssh/id_ed25519";
    item.SSLCertFile = "/home/anna/certs/client.pem";
    auto* w = new TfrmAuthentication;
    w->LoadProfile(item);
    w->show();
    return w;
}

void Close(QWidget* w) { delete w; }

const TScreenRegistration kList({"TfrmServersManager", OpenList, Close});
const TScreenRegistration kNew({"TfrmInternetProfile-new", [] { return OpenProfileEditor(0, stSFTP); }, Close});
const TScreenRegistration kPreset({"TfrmInternetProfile-preset", [] { return OpenProfileEditor(5, stWebDAVs); }, Close});
const TScreenRegistration kSftp({"TfrmAuthentication-sftp", [] { return OpenAuthentication(stSFTP); }, Close});
const TScreenRegistration kTls({"TfrmAuthentication-tls", [] { return OpenAuthentication(stFTPES); }, Close});

}  // namespace

}  // namespace nv::screens
