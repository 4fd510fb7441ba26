// Screens of the icon selector (its two pages, with sample custom icons) and
// of the internal viewer showing a text and a picture.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include "Screens.h"
#include "base/Stream.h"
#include "database/model/PassFile.h"
#include "entries/ImagesEditor.h"
#include "entries/InternalViewer.h"
#include "gui/IconBitmaps.h"
#include "gui/MainWindowServices.h"

namespace nv::screens {

namespace {

// Opens the icon selector on standard and on custom icons, and the internal viewer on a text and
// on a picture, with sample data made in memory. Disc paints a coloured circle, and Png encodes an
// image through a QBuffer into the bytes used for the icons and the viewer's picture. Icons()
// keeps one database of four custom icons for the whole run, because the selector is given a
// pointer to it.
std::string Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Site icons are mostly opaque; the lists show custom icons without their alpha.
QImage Disc(int size, QColor color, QColor background = Qt::white) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before painting; otherwise the area
    // around the circle would be random.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    // Leaves a margin of one pixel on each side: for size 16 the circle is 14 wide and starts at
    // 1.
    painter.drawEllipse(1, 1, size - 2, size - 2);
    return image;
}

struct TIconDatabase {
    TPassFile Db;
    TIconDatabase() {
        for (QColor color : {QColor(200, 40, 40), QColor(40, 150, 60), QColor(40, 80, 200), QColor(230, 160, 20)}) {
            TIconItem& icon = Db.IconItems.Add();
            // Each icon is stored in two sizes, 16 pixels with true and 32 with false, each as a
            // decoded picture together with its PNG bytes.
            icon.SetIcon(TQtPicture(Disc(16, color), Png(Disc(16, color))), true);
            icon.SetIcon(TQtPicture(Disc(32, color), Png(Disc(32, color))), false);
        }
    }
};

TIconDatabase& Icons() {
    static TIconDatabase sample;
    return sample;
}

QWidget* Selector(bool custom) {
    // Static because SetPictureDecoder is given its address; a local decoder would be gone while
    // the dialog is still open.
    static TQtPictureDecoder decoder;
    SetPictureDecoder(&decoder);
    auto* w = new TfrmImageLstEditor(nullptr, &Icons().Db);
    // The 2 used for custom icons has to stay within the four that TIconDatabase adds.
    w->LoadIcons(custom ? 2 : 11, custom);
    w->show();
    return w;
}

void CloseSelector(QWidget* w) { delete w; }

const TScreenRegistration kSelectorStandard({"TfrmImageLstEditor-standard", [] { return Selector(false); },
                                             CloseSelector});
const TScreenRegistration kSelectorCustom({"TfrmImageLstEditor-custom", [] { return Selector(true); },
                                           CloseSelector});

const TScreenRegistration kViewerText({"TfrmViewer-text", [] {
                                           // The stream is destroyed when the lambda returns, so
                                           // the viewer has to take the content during the call.
                                           TMemoryStream stream;
                                           stream.WriteBytes("Account numbers\n\n  Savings  12-3456-78\n  Current  98-7654-32\n");
                                           return static_cast<QWidget*>(
                                               ShowFileInViewer(QStringLiteral("accounts.txt"), stream));
                                       },
                                       {}});

const TScreenRegistration kViewerPicture({"TfrmViewer-picture", [] {
                                              TMemoryStream stream;
                                              // Uses a transparent background, unlike the icons,
                                              // and PNG keeps that transparency.
                                              stream.WriteBytes(Png(Disc(300, QColor(40, 80, 200), Qt::transparent)));
                                              return static_cast<QWidget*>(
                                                  ShowFileInViewer(QStringLiteral("scan.png"), stream));
                                          },
                                          {}});

}  // namespace

}  // namespace nv::screens
