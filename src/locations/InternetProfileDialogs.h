// The internet server profiles: the list that adds, edits and deletes them
// on a copy of the settings' list, the profile editor, and the advanced
// settings (SSH key or TLS client certificate). Passwords stay in the
// profiles' protected fields, which the settings container stores encrypted.
#pragma once

#include "database/settings/ServerList.h"
#include "gui/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace nv {

class TPasswordEditXP;

class TfrmServersManager : public TForm {
    Q_OBJECT
public:
    explicit TfrmServersManager(QWidget* parent = nullptr);

    // Copies the settings' list and selects the profile with server's display address.
    void LoadServers(const TServerItems& servers, const TServerItem* server);
    TServerItems FTmpServers;
    // The profile of the first selected row, nullptr when none.
    TServerItem* SelectedServer() const;

    void AddServer(int serviceID);  // acAddServer with the preset row
    void acEditServerExecute();
    void acDeleteExecute();
    void UpdateActions();

    QTreeWidget* vtServers;
    QToolButton* btnNew;
    QMenu* popServices;
    QAction *acNewServer, *acAddServer, *acEditServer, *acDelete;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void FillRow(int row);
    void BuildServicesMenu();
};

class TfrmInternetProfile : public TForm {
    Q_OBJECT
public:
    explicit TfrmInternetProfile(QWidget* parent = nullptr);
    ~TfrmInternetProfile() override;

    void LoadProfile(const TServerItem& server, bool isNew);
    // Controls -> FTempServer.
    void StoreControls();
    void cbServiceChange();
    void cbProtocolChange(bool byUser);
    void btnAdvancedClick();
    void UpdateActions();

    TServerItem FTempServer;
    bool FNewItem = false;
    bool FShown = false;

    QComboBox* cbService;
    QComboBox* cbProtocol;
    QLineEdit* edtHost;
    QComboBox* cbPort;
    QLineEdit* edtPath;
    QLineEdit* edtUserName;
    TPasswordEditXP* edtPassword;
    QCheckBox* chkPassive;
    QPushButton* btnAdvanced;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel *lblService, *lblProtocol, *lblHost, *lblPort, *lblPath, *lblUserName, *lblPassword;
    bool FLoading = false;
};

class TfrmAuthentication : public TForm {
    Q_OBJECT
public:
    explicit TfrmAuthentication(QWidget* parent = nullptr);

    void LoadProfile(const TServerItem& server);
    void StoreProfile(TServerItem& server) const;
    void rgMethodClick();

    QTabWidget* PageControl;
    QWidget* tsSFTP;
    QWidget* tsFTPS;
    QGroupBox* rgMethod;
    QRadioButton *rbPassword, *rbKey, *rbBoth;
    QLabel *lblKeyFile, *lblKeyPassword, *lblCertFile, *lblCertKey;
    QLineEdit* edtKeyFile;
    TPasswordEditXP* edtKeyPassword;
    QPushButton* btnKeyFile;
    QGroupBox* grpCertificate;
    QLineEdit* edtCertFile;
    QPushButton* btnCertFile;
    QLineEdit* edtCertKey;
    QPushButton* btnCertKey;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void Browse(QLineEdit* edit);
    bool FSftp = true;
    bool FExplicit = true;
};

// True when the user closed the list with OK: the settings' list then holds
// the edited profiles and server the first one whose display address the
// selected one's contains (nullptr for an empty list).
bool ManageInternetServers(TServerItem*& server);
// True on OK, and only then is server changed.
bool EditInternetProfile(TServerItem& server, bool isNew);
bool ShowServerAuthentication(TServerItem& server);

}  // namespace nv
