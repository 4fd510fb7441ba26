/*
 * Shows a file's content inside a widget, choosing the display by the extension of its name.
 * TFilePreviewFrame::LoadFile sends media to a player, pictures to a fitted label and the rest to
 * TFilePreviewDefault, which handles PDF; when that reports an error, the bytes are shown as text.
 * Media is the one kind written to disk, as a TPrivateCopy that must outlive the player reading
 * it. FKind records which display is active, and FreeDisplays takes all of them down in an order
 * that respects who still uses what.
 */
#include "entries/FilePreviewFrame.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/CodePage.h"
#include "base/Stream.h"
#include "entries/RtfReader.h"
#include "gui/Form.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kFilePreviewFrameTexts("TFilePreviewFrame", {
                                                 {"SNoPreviewAvailable", "No Preview Available"},
                                             });

// Entries must be lower case with their dot, because InTable lowers only the extension it is asked
// about. The array size has to equal the number of entries: a larger one would add empty strings,
// and those would match files without an extension.
constexpr std::array<std::string_view, 8> kPictureExts = {".bmp", ".gif", ".ico", ".jfif",
                                                          ".jpe", ".jpeg", ".jpg", ".png"};
constexpr std::array<std::string_view, 49> kMediaExts = {
    ".aac",  ".adt",  ".adts", ".aif", ".aifc", ".aiff", ".asf",  ".asx",  ".au",  ".avi",  ".cda",  ".dvr-ms", ".flv",
    ".ivf",  ".m2ts", ".m3u",  ".m4a", ".m4v",  ".mid",  ".midi", ".mkv",  ".m1v", ".mov",  ".mp2",  ".mp3",    ".mp4",
    ".mp4v", ".mpa",  ".mpe",  ".mpeg", ".mpg", ".rmi",  ".snd",  ".swf",  ".3g2", ".3gp2", ".3gp",  ".3gpp",   ".wav",
    ".wax",  ".wm",   ".wma",  ".wmd", ".wms",  ".wmv",  ".wmx",  ".wmz",  ".wpl", ".wvx"};

template <size_t N>
bool InTable(const std::array<std::string_view, N>& table, const QString& ext) {
    // This array owns the bytes that key points to, so it has to live until the search is done.
    const QByteArray lower = ext.toLower().toUtf8();
    const std::string_view key(lower.constData(), static_cast<size_t>(lower.size()));
    return std::find(table.begin(), table.end(), key) != table.end();
}

QString ExtOf(const QString& fileName) {
    // The folder part is cut first, so a dot in a folder name does not count: "a.d/readme" gives
    // an empty result. The dot and the case are kept, so "x/Photo.JPG" gives ".JPG". Without a
    // slash, lastIndexOf returns -1 and the whole name is used.
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// The decoder by extension.
const char* PictureFormat(const QString& ext) {
    const QString e = ext.toLower();
    if (e == QLatin1String(".bmp")) return "BMP";
    if (e == QLatin1String(".png")) return "PNG";
    if (e == QLatin1String(".gif")) return "GIF";
    if (e == QLatin1String(".ico")) return "ICO";
    // Covers .jfif, .jpe, .jpeg and .jpg, the entries of kPictureExts not handled above. An
    // extension of another format added to that table needs its own line here.
    return "JPEG";
}

// The picture, scaled down to fit and centred; never enlarged.
class TFittedImage : public QLabel {
public:
    explicit TFittedImage(QWidget* parent) : QLabel(parent) {
        setAlignment(Qt::AlignCenter);
        // Together with the ignored size policy this lets the layout make the label smaller than
        // its pixmap. Otherwise the label would ask for the pixmap's size and could not shrink
        // with the window.
        setMinimumSize(1, 1);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    void SetImage(const QImage& image) {
        FImage = image;
        Refit();
    }
    const QImage& Image() const { return FImage; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Refit();
    }

private:
    // Scales from the untouched FImage each time, so repeated resizing does not add up losses. An
    // 800 x 600 picture in a 400 x 400 label becomes 400 x 300, while one of 100 x 50 is shown as
    // it is.
    void Refit() {
        if (FImage.isNull()) return;
        // A label without width or height cannot be a target for scaling. The picture's own size
        // then stands in, which makes the test below false and shows it unscaled.
        const QSize fit = FImage.size().boundedTo(size()).isEmpty() ? FImage.size() : size();
        const bool smaller = FImage.width() > fit.width() || FImage.height() > fit.height();
        setPixmap(QPixmap::fromImage(smaller ? FImage.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                             : FImage));
    }
    // The picture at full size; the label's pixmap may be a reduced copy of it.
    QImage FImage;
};

// A folder only the user can enter: the runtime folder (memory) when there is one.
QString PrivateParentFolder() {
    // The runtime location can be empty on a system that defines none; the general temp folder
    // then serves as parent, and mkdtemp still makes the new folder private to the user.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace

// The media player's copy: a new file in a new 0700 folder, overwritten with
// zeros and removed with its folder on destruction.
class TFilePreviewFrame::TPrivateCopy {
public:
    TPrivateCopy(const QString& ext, const QByteArray& content) {
        // mkdtemp replaces the six X characters in this very buffer, so pattern holds the real
        // folder name afterwards.
        QByteArray pattern = QFile::encodeName(PrivateParentFolder() + QStringLiteral("/norvane-preview-XXXXXX"));
        if (!mkdtemp(pattern.data())) throw EPreviewError(std::string("Cannot create folder: ") + std::strerror(errno));
        FFolder = QFile::decodeName(pattern);
        // The extension is kept so that the player sees the same file type, while the rest of the
        // name is random and tells nothing of the original.
        FPath = FFolder + QLatin1Char('/') + QUuid::createUuid().toString() + ext;
        const QByteArray path = QFile::encodeName(FPath);
        // O_EXCL makes the call fail if the name already exists, so no existing file is ever
        // opened or followed. Mode 0600 limits the file to its owner.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Saved at once, since the rmdir that follows may change errno before the message is
            // built.
            const int err = errno;
            ::rmdir(pattern.constData());
            throw EPreviewError(std::string("Cannot create file: ") + std::strerror(err));
        }
        // Blocks of 1 MiB.
        constexpr qsizetype kBlock = 1024 * 1024;
        bool ok = true;
        // A write may take fewer bytes than offered, so the position moves by what was really
        // written. Content of 2.5 MiB normally takes three rounds of 1, 1 and 0.5 MiB; empty
        // content takes none and leaves an empty file.
        for (qsizetype at = 0; ok && at < content.size();) {
            const qsizetype n = std::min(kBlock, content.size() - at);
            const ssize_t written = ::write(fd, content.constData() + at, static_cast<size_t>(n));
            ok = written > 0;
            at += ok ? written : 0;
        }
        // Set before the failure check, because Remove uses it to know how much to overwrite.
        FSize = content.size();
        ::close(fd);
        if (!ok) {
            // A constructor that throws gets no destructor call, so the partly written file and
            // its folder have to be removed here.
            Remove();
            throw EPreviewError("Cannot write the temporary file.");
        }
    }
    ~TPrivateCopy() { Remove(); }
    const QString& Path() const { return FPath; }

private:
    void Remove() {
        const QByteArray path = QFile::encodeName(FPath);
        // Opened without O_TRUNC, so the zeros are written over the file's existing range instead
        // of into a file that was emptied first.
        const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            // One block of at most 1 MiB is reused for the whole length, which keeps memory small
            // for large videos. With size 0 the block is empty and the loop does not run.
            const QByteArray zeros(static_cast<qsizetype>(std::min<qint64>(FSize, 1024 * 1024)), '\0');
            for (qint64 left = FSize; left > 0 && !zeros.isEmpty();) {
                const ssize_t n = ::write(fd, zeros.constData(), static_cast<size_t>(std::min<qint64>(left, zeros.size())));
                // Failing to overwrite must not stop the removal: the loop ends, and the file and
                // folder are still deleted below.
                if (n <= 0) break;
                left -= n;
            }
            ::fsync(fd);
            ::close(fd);
        }
        ::unlink(path.constData());
        ::rmdir(QFile::encodeName(FFolder).constData());
    }
    QString FFolder, FPath;
    // Number of bytes Remove overwrites; it stays 0 until the constructor has gone through the
    // content.
    qint64 FSize = 0;
};

bool IsPreviewPictureExt(const QString& ext) {
    return InTable(kPictureExts, ext);
}

bool IsPreviewMediaExt(const QString& ext) {
    return InTable(kMediaExts, ext);
}

// The result doubles as a flag: an empty string means that no handler exists, and SetFileName and
// paintEvent both test for that.
QString FindPreviewHandler(const QString& ext) {
    if (ext.compare(QLatin1String(".pdf"), Qt::CaseInsensitive) == 0) return QStringLiteral("pdf");
    return {};
}

// --- TFilePreviewDefault ---

TFilePreviewDefault::TFilePreviewDefault(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FilePreviewDefault"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TFilePreviewDefault::~TFilePreviewDefault() {
    // Done here explicitly because the base class would delete the child widgets only after
    // FContent is gone, while the document still reads from it.
    Unload();
}

// The order follows the dependencies: the view shows the document, and the document reads through
// a buffer over FContent. Clearing the pointers makes a second call harmless, which SetFileName
// relies on.
void TFilePreviewDefault::Unload() {
    delete FPdfView;
    FPdfView = nullptr;
    delete FPdfDocument;
    FPdfDocument = nullptr;
    FContent.clear();
}

// Ends in one of two states. On success the handler name is set and a PDF view fills the layout;
// on failure the handler name is empty, LastError is true and paintEvent draws the error text. The
// caller decides from LastError whether to fall back to text.
void TFilePreviewDefault::SetFileName(const QString& fileName, const QByteArray& content) {
    FFileName = fileName;
    FLastError = false;
    FLastErrorText.clear();
    Unload();
    FPreviewCLSID = FindPreviewHandler(ExtOf(fileName));
    if (FPreviewCLSID.isEmpty()) {
        FLastError = true;
        FLastErrorText = kFilePreviewFrameTexts("SNoPreviewAvailable");
    } else {
        // The document reads from a buffer of its own copy of the content.
        FContent = content;
        FPdfDocument = new QPdfDocument(this);
        // Being a child of the document, the buffer is deleted with it. It points at the member
        // FContent, not at the parameter, because the document keeps reading after this method
        // returns.
        auto* buffer = new QBuffer(&FContent, FPdfDocument);
        buffer->open(QIODevice::ReadOnly);
        FPdfDocument->load(buffer);
        if (FPdfDocument->status() != QPdfDocument::Status::Ready || FPdfDocument->pageCount() < 1) {
            FLastError = true;
            FLastErrorText = QStringLiteral("The document cannot be read.");
            // An empty handler name is what makes paintEvent draw the message, so it is cleared
            // along with the half-loaded document.
            FPreviewCLSID.clear();
            Unload();
        } else {
            FPdfView = NewNamed<QPdfView>(this, "PdfView");
            FPdfView->setDocument(FPdfDocument);
            FPdfView->setPageMode(QPdfView::PageMode::MultiPage);
            FPdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
            layout()->addWidget(FPdfView);
        }
    }
    update();
}

void TFilePreviewDefault::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!FPreviewCLSID.isEmpty()) return;  // the previewer paints
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    if (parentWidget()) painter.setFont(parentWidget()->font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                     FLastError ? FLastErrorText : kFilePreviewFrameTexts("SNoPreviewAvailable"));
}

// --- TFilePreviewFrame ---

TFilePreviewFrame::TFilePreviewFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FilePreviewFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TFilePreviewFrame::~TFilePreviewFrame() {
    FreeDisplays();
}

QString TFilePreviewFrame::TempFileName() const {
    return FTempFile ? FTempFile->Path() : QString();
}

// The image is a child of the scroll box, so it goes first; otherwise the box would delete it and
// leave a dangling pointer. The player is stopped and deleted before the video and audio outputs
// it writes to. Pointers are reset throughout, so the method may run on an empty frame or twice.
void TFilePreviewFrame::FreeDisplays() {
    delete FFilePreviewDefault;
    FFilePreviewDefault = nullptr;
    delete FFilePreviewImage;
    FFilePreviewImage = nullptr;
    if (FFilePreviewMedia) FFilePreviewMedia->stop();
    delete FFilePreviewMedia;
    FFilePreviewMedia = nullptr;
    delete FFilePreviewVideo;
    FFilePreviewVideo = nullptr;
    delete FFilePreviewAudio;
    FFilePreviewAudio = nullptr;
    delete FFilePreviewRichEdit;
    FFilePreviewRichEdit = nullptr;
    delete FFilePreviewScrollBox;
    FFilePreviewScrollBox = nullptr;
    FTempFile.reset();  // the player has let go of it
    FKind = pkNone;
}

void TFilePreviewFrame::LoadFile(const QString& fileName, TStream& stream) {
    stream.SetPosition(0);
    // Left uninitialized because ReadBuffer fills it completely; an empty stream skips the read.
    QByteArray content(static_cast<qsizetype>(stream.Size()), Qt::Uninitialized);
    if (!content.isEmpty()) stream.ReadBuffer(content.data(), static_cast<size_t>(content.size()));
    LoadFile(fileName, content);
}

// Expects an empty frame: earlier displays are not freed here, and their pointers would be
// overwritten, so FreeDisplays has to run before another file is loaded. A picture that cannot be
// decoded or a media copy that cannot be written raises EPreviewError, while a failed handler
// falls through to text.
void TFilePreviewFrame::LoadFile(const QString& fileName, const QByteArray& content) {
    const QString ext = ExtOf(fileName);
    if (IsPreviewMediaExt(ext)) {
        ShowMedia(ext, content);
    } else if (IsPreviewPictureExt(ext)) {
        ShowPicture(ext, content);
    } else {
        FFilePreviewDefault = new TFilePreviewDefault(this);
        // Hidden until the handler has succeeded, so its error message does not appear beside the
        // text that replaces it. After a fallback it stays hidden in the layout until
        // FreeDisplays.
        FFilePreviewDefault->hide();
        layout()->addWidget(FFilePreviewDefault);
        FFilePreviewDefault->SetFileName(fileName, content);
        if (FFilePreviewDefault->LastError()) {
            ShowText(ext, content);
        } else {
            FFilePreviewDefault->show();
            FKind = pkPreviewHandler;
        }
    }
}

void TFilePreviewFrame::ShowPicture(const QString& ext, const QByteArray& content) {
    QImage image;
    // Decoded before any widget is made, so a broken picture throws without leaving parts of a
    // display behind.
    if (!image.loadFromData(content, PictureFormat(ext))) throw EPreviewError("The picture cannot be read.");
    FFilePreviewScrollBox = NewNamed<QScrollArea>(this, "FilePreviewScrollBox");
    FFilePreviewScrollBox->setFrameShape(QFrame::NoFrame);
    // The scroll area now gives the label the size of its viewport. Each change reaches
    // resizeEvent, which fits the picture again.
    FFilePreviewScrollBox->setWidgetResizable(true);
    auto* view = new TFittedImage(FFilePreviewScrollBox);
    view->setObjectName(QStringLiteral("FilePreviewImage"));
    view->SetImage(image);
    FFilePreviewImage = view;
    FFilePreviewScrollBox->setWidget(view);
    layout()->addWidget(FFilePreviewScrollBox);
    FKind = pkPicture;
}

void TFilePreviewFrame::ShowMedia(const QString& ext, const QByteArray& content) {
    // Qt's GStreamer backend crashes where GStreamer's base plugins are
    // missing; the FFmpeg one needs only the libraries Qt itself brings. The
    // choice is read when the first player of the process is made.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Written before the player exists: if the copy fails, the exception leaves no player or
    // outputs behind.
    FTempFile = std::make_unique<TPrivateCopy>(ext, content);
    FFilePreviewMedia = new QMediaPlayer(this);
    FFilePreviewMedia->setObjectName(QStringLiteral("FilePreviewMedia"));
    // Without an audio device the player would write into no sink (and
    // crash doing so): it then only shows the picture.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        FFilePreviewAudio = new QAudioOutput(this);
        FFilePreviewMedia->setAudioOutput(FFilePreviewAudio);
    }
    FFilePreviewVideo = NewNamed<QVideoWidget>(this, "FilePreviewVideo");
    FFilePreviewMedia->setVideoOutput(FFilePreviewVideo);
    layout()->addWidget(FFilePreviewVideo);
    // Set before the wait below, since events handled there may already ask for the frame's state.
    FKind = pkMedia;
    FFilePreviewMedia->setSource(QUrl::fromLocalFile(FTempFile->Path()));
    // The user interface stays alive while the player opens the file.
    QElapsedTimer waited;
    waited.start();
    // Waits in steps of 20 ms, at most about five seconds, until the player leaves the loading
    // state. Other events run inside the loop and may free the displays, so the pointer is tested
    // again on every round and once more before play.
    while (FFilePreviewMedia && FFilePreviewMedia->mediaStatus() == QMediaPlayer::LoadingMedia &&
           waited.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (FFilePreviewMedia) FFilePreviewMedia->play();
}

// The last resort for content that no table or handler took. Bytes other than RTF are converted to
// UTF-8 first, so older code-page text can be shown as well.
void TFilePreviewFrame::ShowText(const QString& ext, const QByteArray& content) {
    FFilePreviewRichEdit = NewNamed<QTextEdit>(this, "FilePreviewRichEdit");
    FFilePreviewRichEdit->setLineWrapMode(QTextEdit::NoWrap);
    FFilePreviewRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FFilePreviewRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const std::string_view bytes(content.constData(), static_cast<size_t>(content.size()));
    if (ext == QLatin1String(".rtf")) {
        LoadRichText(*FFilePreviewRichEdit->document(), bytes);
    } else {
        FFilePreviewRichEdit->setPlainText(QString::fromStdString(Utf8OrAnsiToUtf8(bytes)));
    }
    layout()->addWidget(FFilePreviewRichEdit);
    FKind = pkText;
}

void TFilePreviewFrame::PreviewNoFile() {
    FreeDisplays();
    FFilePreviewDefault = new TFilePreviewDefault(this);
    layout()->addWidget(FFilePreviewDefault);
    // An empty name has no extension and so no handler, which makes the widget draw the "No
    // Preview Available" text.
    FFilePreviewDefault->SetFileName(QString());
    FKind = pkNone;
}

}  // namespace nv
