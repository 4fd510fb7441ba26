/*
 * Opens separate top-level windows that each preview one named piece of content read from a
 * stream. ShowAttachment copies an attachment into memory and hands it to ShowFileInViewer, which
 * creates the window, sets its name, shows it and then loads the content into the preview frame.
 * The windows delete themselves when closed, so frmViewer and the returned pointers own nothing
 * and must not be kept past that.
 */
#include "entries/InternalViewer.h"

#include <QAction>
#include <QEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "base/Stream.h"
#include "database/model/Attachments.h"
#include "entries/FilePreviewFrame.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

TfrmViewer* frmViewer = nullptr;

namespace {

const TFormTexts kInternalViewerTexts("TfrmViewer", {
                                          {"acClose", "Close"},
                                          {"acClose.Hint", "Closes the window"},
                                          {"IDS_5", "%s - Norvane Internal Viewer"},
                                      });

}  // namespace

TfrmViewer::TfrmViewer(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmViewer"));
    // close() therefore also frees the window, which is why viewers have to be created with new,
    // as ShowFileInViewer does.
    setAttribute(Qt::WA_DeleteOnClose);
    acClose = new QAction(this);
    acClose->setObjectName(QStringLiteral("acClose"));
    if (dmStorage && dmStorage->svgMedium) acClose->setIcon(dmStorage->svgMedium->Icon(8));
    connect(acClose, &QAction::triggered, this, &TfrmViewer::acCloseExecute);
    ToolBar1 = NewNamed<QToolBar>(this, "ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton1 = NewNamed<QToolButton>(ToolBar1, "ToolButton1");
    ToolButton1->setDefaultAction(acClose);
    ToolButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton1->setMinimumHeight(30);
    ToolBar1->addWidget(ToolButton1);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    StatusBar = NewNamed<QStatusBar>(this, "StatusBar");
    setStatusBar(StatusBar);
    PreviewFrame = new TFilePreviewFrame(this);
    setCentralWidget(PreviewFrame);
    resize(982, 669);
    RetranslateUi();
}

TfrmViewer::~TfrmViewer() {
    // Destroying any viewer forgets the last one.
    frmViewer = nullptr;
}

void TfrmViewer::SetFileName(const QString& fileName) {
    FFileName = fileName;
    RetranslateUi();
}

// Runs for a new file name as well as for a language change, because the title combines the
// translated pattern with FFileName.
void TfrmViewer::RetranslateUi() {
    ApplyFormTexts(this, kInternalViewerTexts);
    acClose->setStatusTip(kInternalViewerTexts("acClose.Hint"));
    setWindowTitle(FormatText(kInternalViewerTexts("IDS_5"), {FFileName}));
}

void TfrmViewer::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TfrmViewer::acCloseExecute() {
    close();
}

TfrmViewer* ShowFileInViewer(const QString& fileName, TStream& stream) {
    auto* viewer = new TfrmViewer();
    frmViewer = viewer;
    viewer->SetFileName(fileName);
    viewer->show();
    viewer->PreviewFrame->LoadFile(fileName, stream);
    return viewer;
}

TfrmViewer* ShowAttachment(const TAttachment& attachment) {
    TMemoryStream stream;
    attachment.SaveToStream(stream);
    // Saving moved the position past the written bytes. The stream is a local, so the preview must
    // finish reading before this function returns.
    stream.SetPosition(0);
    return ShowFileInViewer(QString::fromStdString(attachment.FileName), stream);
}

}  // namespace nv
