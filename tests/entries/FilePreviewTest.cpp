/*
 * Checks which display the preview frame picks for a file and how long its temporary copies and
 * viewer windows live. Small pictures, a PDF and a sound clip are built in memory, loaded by name
 * and content, and the result is read back from child widgets found by object name. Widgets need a
 * live QApplication, and the tests deliver Qt events by hand, because layout and deferred deletion
 * happen only when events are processed.
 */
#include "entries/FilePreviewFrame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfView>
#include <QPdfWriter>
#include <QPointer>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

#include <string>

#include "base/Stream.h"
#include "database/model/Attachments.h"
#include "entries/InternalViewer.h"

namespace {

using nv::TFilePreviewFrame;

QByteArray Png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Jpeg() {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QByteArray Pdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: the painter is destroyed first, then the writer, and only then
        // is the document complete in the buffer. Returning the bytes while either is alive could
        // give a truncated PDF.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Hello"));
    }
    return bytes;
}

// A tenth of a second of silence, 8 kHz mono 8-bit.
QByteArray Wav() {
    // At 8000 samples a second, 800 samples last 0.1 s. Each takes one byte, so the same number
    // serves as the data size.
    const quint32 samples = 800;
    QByteArray b;
    // WAV numbers are little-endian, so the low byte goes first: 8000 is 0x1F40 and is written as
    // 40 1F 00 00.
    auto u32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&b](quint16 v) { b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8)); };
    b.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus 800
    // samples gives 836.
    u32(36 + samples);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples times one channel times one byte, hence equal to the sample
    // rate above.
    u32(8000);
    u16(1);
    u16(8);
    b.append("data");
    u32(samples);
    // Unsigned 8-bit sound has its midpoint at 0x80, so silence is this value and not zero.
    b.append(QByteArray(samples, '\x80'));
    return b;
}

// The 4000x3000 picture is scaled by 0.16 to 640x480, while the 30x20 one is not enlarged. Letter
// case is ignored for JPG but not for RTF: the upper-case name shows the raw markup. A PDF that
// cannot be opened falls back to text.
TEST(FilePreview, ChoosesTheDisplayByExtension) {
    const QByteArray rtf = "{\\rtf1 plain {\\b bold}}";
    const struct {
        const char* Name;
        QByteArray Content;
        TFilePreviewFrame::TPreviewKind Kind;
        const char* Text;  // the text view's text, for text kinds
        QSize Shown;       // the picture's size on the screen, for pictures
    } cases[] = {
        {"Photo.JPG", Jpeg(), TFilePreviewFrame::pkPicture, nullptr, {30, 20}},
        {"photo.jpg", Jpeg(), TFilePreviewFrame::pkPicture, nullptr, {30, 20}},
        {"shot.png", Png(4000, 3000), TFilePreviewFrame::pkPicture, nullptr, {640, 480}},  // fitted, not cut
        {"report.pdf", Pdf(), TFilePreviewFrame::pkPreviewHandler, nullptr, {}},
        {"readme.txt", "line 1\nline 2", TFilePreviewFrame::pkText, "line 1\nline 2", {}},
        {"letter.rtf", rtf, TFilePreviewFrame::pkText, "plain bold", {}},
        {"LETTER.RTF", rtf, TFilePreviewFrame::pkText, "{\\rtf1 plain {\\b bold}}", {}},
        {"notes", "caf\xE9", TFilePreviewFrame::pkText, "caf\xC3\xA9", {}},  // not UTF-8: Windows-1252
        {"broken.pdf", "%PDF-1.4 nothing", TFilePreviewFrame::pkText, "%PDF-1.4 nothing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFilePreviewFrame frame;
        // Set before loading, since the expected picture size of 640x480 comes from these
        // dimensions.
        frame.resize(640, 480);
        nv::TMemoryStream stream;
        stream.WriteBuffer(c.Content.constData(), c.Content.size());
        frame.LoadFile(QString::fromUtf8(c.Name), stream);
        frame.show();
        QApplication::processEvents();
        EXPECT_EQ(frame.Kind(), c.Kind);
        EXPECT_TRUE(frame.TempFileName().isEmpty());  // nothing decrypted on disk
        if (c.Text) {
            auto* edit = frame.findChild<QTextEdit*>("FilePreviewRichEdit");
            // A failed ASSERT returns from the whole test, so the remaining cases are not run; the
            // EXPECT checks let the loop go on.
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->toPlainText().trimmed(), QString::fromUtf8(c.Text).trimmed());
        }
        if (c.Kind == TFilePreviewFrame::pkPicture) {
            auto* image = frame.findChild<QLabel*>("FilePreviewImage");
            ASSERT_TRUE(image);
            EXPECT_EQ(image->pixmap().size(), c.Shown);
        }
        if (c.Kind == TFilePreviewFrame::pkPreviewHandler) {
            auto* view = frame.findChild<QPdfView*>("PdfView");
            ASSERT_TRUE(view);
            frame.resize(300, 200);
            QApplication::processEvents();
            EXPECT_EQ(view->size(), QSize(300, 200));  // the previewer follows the frame
        }
    }
}

// The same frame is used after the failed load, so an exception from LoadFile must leave it able
// to show the notice.
TEST(FilePreview, DamagedPictureRaisesAndNoFileShowsTheNotice) {
    TFilePreviewFrame frame;
    EXPECT_THROW(frame.LoadFile(QStringLiteral("icon.ico"), QByteArray("not an icon")), nv::EPreviewError);
    frame.PreviewNoFile();
    auto* none = frame.findChild<nv::TFilePreviewDefault*>();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->LastError());
    EXPECT_EQ(none->LastErrorText(), QStringLiteral("No Preview Available"));
}

TEST(FilePreview, MediaCopyIsPrivateAndGoneWithTheFrame) {
    QString copy;
    {
        TFilePreviewFrame frame;
        frame.LoadFile(QStringLiteral("song.WAV"), Wav());
        EXPECT_EQ(frame.Kind(), TFilePreviewFrame::pkMedia);
        copy = frame.TempFileName();
        ASSERT_FALSE(copy.isEmpty());
        EXPECT_TRUE(copy.endsWith(QLatin1String(".WAV")));
        struct stat folder {}, file {};
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(copy).path()).constData(), &folder), 0);
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &file), 0);
        // The mask drops the file type bits and leaves the permissions: only the owner may enter
        // the folder or read the copy.
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(file.st_mode & 0777, 0600u);
        EXPECT_EQ(file.st_size, Wav().size());
    }
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).path()));
}

TEST(InternalViewer, EachCallOpensAWindowThatFreesItselfOnClose) {
    nv::TAttachment attachment;
    nv::TMemoryStream content;
    content.WriteBuffer("plain text", 10);
    content.SetPosition(0);
    attachment.LoadFromStream(content);
    attachment.FileName = "notes.unknownext";

    // QPointer turns null when its window is destroyed, which is how the test sees that a viewer
    // has freed itself.
    QPointer<nv::TfrmViewer> first = nv::ShowAttachment(attachment);
    QPointer<nv::TfrmViewer> second = nv::ShowAttachment(attachment);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(nv::frmViewer, second);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("notes.unknownext - Norvane Internal Viewer"));
    auto* text = second->findChild<QTextEdit*>("FilePreviewRichEdit");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("plain text"));

    first->findChild<QToolButton*>("ToolButton1")->click();
    // Closing only schedules the deletion. No event loop is running here, so the deferred delete
    // events are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(nv::frmViewer, nullptr);  // any destroyed viewer clears the reference
    EXPECT_TRUE(second);

    QString copy;
    {
        nv::TMemoryStream clip;
        const QByteArray wav = Wav();
        clip.WriteBuffer(wav.constData(), wav.size());
        // WAV bytes under an mp4 name are enough, as this part checks only the temporary copy and
        // not playback.
        QPointer<nv::TfrmViewer> player = nv::ShowFileInViewer(QStringLiteral("clip.mp4"), clip);
        // The path must be read before closing, because the player no longer exists afterwards.
        copy = player->PreviewFrame->TempFileName();
        EXPECT_TRUE(QFileInfo::exists(copy));
        player->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(player);
    }
    EXPECT_FALSE(QFileInfo::exists(copy));  // closing removed the clip's copy
    second->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
