// A frame that shows a file's content from memory, chosen by the file name's
// extension: pictures in a scroll box, audio and video in a media player,
// types with a previewer (PDF) in TFilePreviewDefault, and everything else as
// text (".rtf" as formatted text). Used by the internal viewer and the
// document editor:
//
//     auto* frame = new TFilePreviewFrame(parent);
//     frame->LoadFile("report.pdf", stream);  // reads the stream from its start
//
// A frame takes one LoadFile in its life. Nothing decrypted is written to
// disk except for the media player, which needs a file: that copy lives in a
// private folder (mode 0700, in the user's runtime folder where there is one)
// and is overwritten and removed when the frame is destroyed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPdfDocument;
class QPdfView;
class QScrollArea;
class QTextEdit;
class QVideoWidget;

namespace nv {

class TStream;

// A picture that cannot be decoded, a temporary copy that cannot be written.
class EPreviewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The extension tables, compared ignoring case, with the leading dot.
bool IsPreviewPictureExt(const QString& ext);
bool IsPreviewMediaExt(const QString& ext);
// The previewer for the extension ("pdf"), empty when there is none.
QString FindPreviewHandler(const QString& ext);

// The control of types with a previewer; without one (or when it fails) it
// paints its error text or "No Preview Available" centred.
class TFilePreviewDefault : public QWidget {
    Q_OBJECT
public:
    explicit TFilePreviewDefault(QWidget* parent = nullptr);
    ~TFilePreviewDefault() override;

    // Loads the previewer of the name's extension on the content.
    void SetFileName(const QString& fileName, const QByteArray& content = {});
    QString FileName() const { return FFileName; }
    bool LastError() const { return FLastError; }
    QString LastErrorText() const { return FLastErrorText; }
    QString PreviewCLSID() const { return FPreviewCLSID; }
    // The PDF previewer's view, null without one.
    QPdfView* PdfView() const { return FPdfView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Unload();
    QString FFileName;
    bool FLastError = false;
    QString FLastErrorText;
    QString FPreviewCLSID;
    QByteArray FContent;
    QPdfDocument* FPdfDocument = nullptr;
    QPdfView* FPdfView = nullptr;
};

class TFilePreviewFrame : public QWidget {
    Q_OBJECT
public:
    // How the content is shown.
    enum TPreviewKind { pkNone, pkPicture, pkMedia, pkPreviewHandler, pkText };

    explicit TFilePreviewFrame(QWidget* parent = nullptr);
    ~TFilePreviewFrame() override;

    // Shows the content as the file fileName (only its extension matters).
    // Raises EPreviewError for a picture that cannot be decoded or a media
    // copy that cannot be written; the caller keeps the stream.
    void LoadFile(const QString& fileName, TStream& stream);
    void LoadFile(const QString& fileName, const QByteArray& content);
    // Frees every display and shows "No Preview Available".
    void PreviewNoFile();

    TPreviewKind Kind() const { return FKind; }
    // The media player's copy of the content; empty when there is none.
    QString TempFileName() const;
    QMediaPlayer* MediaPlayer() const { return FFilePreviewMedia; }

private:
    void FreeDisplays();
    void ShowPicture(const QString& ext, const QByteArray& content);
    void ShowMedia(const QString& ext, const QByteArray& content);
    void ShowText(const QString& ext, const QByteArray& content);

    class TPrivateCopy;
    TFilePreviewDefault* FFilePreviewDefault = nullptr;
    QLabel* FFilePreviewImage = nullptr;
    QMediaPlayer* FFilePreviewMedia = nullptr;
    QVideoWidget* FFilePreviewVideo = nullptr;
    QAudioOutput* FFilePreviewAudio = nullptr;
    QTextEdit* FFilePreviewRichEdit = nullptr;
    QScrollArea* FFilePreviewScrollBox = nullptr;
    std::unique_ptr<TPrivateCopy> FTempFile;
    TPreviewKind FKind = pkNone;
};

}  // namespace nv
