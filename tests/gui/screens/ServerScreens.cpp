// Screens of the enterprise-server dialogs.
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <memory>
#include <string>

#include "Screens.h"
#include "app/SettingsKeys.h"
#include "gui/PasswordEditXP.h"
#include "server/ServerDialogs.h"

namespace nv::screens {

namespace {

// Fills each of the enterprise-server dialogs with sample data, shows it and returns it for
// capture without waiting for input. The login screens share this one client, built on first use,
// and take their other values from global settings. The two certificate screens draw on the same
// sample certificate. Objects that a dialog receives by pointer are static, so they outlive the
// window.
TServerClient& SampleClient() {
    static TServerClient client(TServerSettings(), [] {
        TWorkstation w;
        w.SamUserName = "DESK01\\anna";
        return w;
    }(), nullptr, nullptr);
    return client;
}

// The settings are globals and are not passed to the form, so they are assigned before it is
// built. They are set again on each open, so one login screen does not inherit the other's mode.
QWidget* OpenLogin(int mode) {
    ServerAddress = "vault.example.org";
    ServerPort = 25016;
    ServerLogin = "anna";
    SignOnMode = mode;
    auto* w = new TfrmServerLogin(&SampleClient());
    w->show();
    return w;
}

// A stand-in for the server's QR code: a square of blocks.
std::string SampleQrPng() {
    QImage image(29, 29, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A fixed formula gives the same picture on every run. Cell (0,0) gives 0 and is black, (1,0)
    // gives 7, which leaves 1 when divided by 3, and stays white, and (1,1) gives 7 + 13 + 1 = 21
    // and is black.
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 29; ++x)
            if ((x * 7 + y * 13 + x * y) % 3 == 0) image.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray png;
    // The buffer writes into png without owning it, so png is declared first and outlives it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // 174 is 6 times 29, so each cell becomes a block of 6 by 6 pixels. The default fast scaling
    // keeps the edges sharp.
    image.scaled(174, 174).save(&buffer, "PNG");
    return png.toStdString();
}

TCertificateInfo SampleCertificate() {
    TCertificateInfo info;
    info.Subject = "CN=vault.example.org, O=Example Ltd";
    info.Issuer = "CN=Example Issuing CA 2, O=Example Ltd";
    info.NotBefore = "2026-01-05 00:00:00";
    info.NotAfter = "2027-01-05 23:59:59";
    info.SerialNumber = "4F1A0C3D9B2E";
    info.Thumbprint = "3A7F0C2B9E41D85A6C0F13B7E29D4A58C61F0B3E7D92A4C85F1E0B6D3A9C7E21";
    // Copies Subject and Issuer, so both must be filled before this line. The order runs from the
    // server's own certificate up to the root.
    info.Chain = {info.Subject, info.Issuer, "CN=Example Root CA"};
    return info;
}

// Differs from the next screen only in the sign-on mode, 1 here and 0 there.
const TScreenRegistration kLogin({"TfrmServerLogin", [] { return OpenLogin(1); }, {}});
const TScreenRegistration kLoginWindows({"TfrmServerLogin-windows", [] { return OpenLogin(0); }, {}});

const TScreenRegistration kCode({"TfrmTwoFactorCode",
                                 [] {
                                     auto* w = new TfrmTwoFactorCode;
                                     w->SetPrompt(QStringLiteral("Enter the code sent to +49 *** *** 412."), true);
                                     w->edtCode->setText(QStringLiteral("123456"));
                                     w->show();
                                     return static_cast<QWidget*>(w);
                                 },
                                 {}});

const TScreenRegistration kActivate({"TfrmTwoFactorActivate",
                                     [] {
                                         auto* w = new TfrmTwoFactorActivate;
                                         // Picture and key are independent samples: the blocks do
                                         // not encode the text.
                                         w->SetActivation(SampleQrPng(), QStringLiteral("JBSWY3DPEHPK3PXP"));
                                         w->show();
                                         return static_cast<QWidget*>(w);
                                     },
                                     {}});

const TScreenRegistration kChangePass({"TfrmChangeServerPass",
                                       [] {
                                           auto* w = new TfrmChangeServerPass(true);
                                           w->edbOldPassword->SetText(QStringLiteral("sample"));
                                           w->show();
                                           return static_cast<QWidget*>(w);
                                       },
                                       {}});

const TScreenRegistration kCertificate({"TfrmCertificateView",
                                        [] {
                                            auto* w = new TfrmCertificateView(SampleCertificate());
                                            w->show();
                                            return static_cast<QWidget*>(w);
                                        },
                                        {}});

const TScreenRegistration kTrusted({"TfrmTrustedCertificates",
                                    [] {
                                        // The form gets a pointer to the store, so the store has
                                        // to outlive it.
                                        static TCertificateTrustStore store;
                                        // The store keeps its pins from one language to the next;
                                        // without this test each further open would add the same
                                        // two again.
                                        if (store.Pins().empty()) {
                                            const TCertificateInfo c = SampleCertificate();
                                            store.Add({"vault.example.org:25016", c.Thumbprint, c.Subject});
                                            // 64 characters, as long as the sample certificate's
                                            // thumbprint.
                                            store.Add({"10.0.0.5:25016", std::string(64, 'B'), "CN=nvserver-test"});
                                        }
                                        auto* w = new TfrmTrustedCertificates(&store);
                                        w->show();
                                        return static_cast<QWidget*>(w);
                                    },
                                    {}});

}  // namespace

}  // namespace nv::screens
