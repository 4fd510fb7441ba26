// The internal viewer: a plain window with a "Close" button, the file
// preview frame and a status bar, showing one attachment or document
// content. Not modal; each viewer closes, and frees itself, on its own.
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace nv {

class TAttachment;
class TFilePreviewFrame;
class TStream;

class TfrmViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmViewer(QWidget* parent = nullptr);
    ~TfrmViewer() override;

    TFilePreviewFrame* PreviewFrame;
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& fileName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void acCloseExecute();

    QAction* acClose;
    QStatusBar* StatusBar;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QString FFileName;
};

// The viewer opened last; null once any viewer was destroyed.
extern TfrmViewer* frmViewer;

// Opens a viewer on the attachment's content. A preview error passes to the
// caller after the window is shown; the window stays open.
TfrmViewer* ShowAttachment(const TAttachment& attachment);
// Opens a viewer on the stream's content (read from its start during the call).
TfrmViewer* ShowFileInViewer(const QString& fileName, TStream& stream);

}  // namespace nv
