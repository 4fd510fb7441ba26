#include "mainwindow/RecentDocuments.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <exception>

#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

namespace nv {

namespace {

const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kAppName = QStringLiteral("Norvane");
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;

struct TBookmark {
    QString Href;
    QString MimeType;
    QString Exec;
    QString Now;
};

void WriteApplication(QXmlStreamWriter& w, const TBookmark& b, qlonglong count) {
    w.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
    w.writeAttribute(QStringLiteral("name"), kAppName);
    w.writeAttribute(QStringLiteral("exec"), b.Exec);
    w.writeAttribute(QStringLiteral("modified"), b.Now);
    w.writeAttribute(QStringLiteral("count"), QString::number(count));
}

void WriteInfo(QXmlStreamWriter& w, const TBookmark& b, qlonglong count) {
    w.writeStartElement(QStringLiteral("info"));
    w.writeStartElement(QStringLiteral("metadata"));
    w.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    w.writeEmptyElement(kMimeNs, QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), b.MimeType);
    w.writeStartElement(kBookmarkNs, QStringLiteral("applications"));
    WriteApplication(w, b, count);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
}

void WriteBookmark(QXmlStreamWriter& w, const TBookmark& b) {
    w.writeStartElement(QStringLiteral("bookmark"));
    w.writeAttribute(QStringLiteral("href"), b.Href);
    for (const char* name : {"added", "modified", "visited"}) w.writeAttribute(QLatin1String(name), b.Now);
    WriteInfo(w, b, 1);
    w.writeEndElement();
}

// Copies the document token by token, refreshing the file's bookmark or adding one; false on a parse error.
bool Merge(const QByteArray& in, QByteArray& out, const TBookmark& b) {
    QXmlStreamWriter w(&out);
    if (in.trimmed().isEmpty()) {
        w.setAutoFormatting(true);
        w.writeStartDocument();
        w.writeNamespace(kBookmarkNs, QStringLiteral("bookmark"));
        w.writeNamespace(kMimeNs, QStringLiteral("mime"));
        w.writeStartElement(QStringLiteral("xbel"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        WriteBookmark(w, b);
        w.writeEndElement();
        w.writeEndDocument();
        return true;
    }
    QXmlStreamReader r(in);
    int depth = 0;
    int ours = -1;  // depth of the file's bookmark while inside it
    bool found = false, appWritten = false;
    qlonglong count = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::Invalid) break;
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 1 && r.name() == u"bookmark" && r.namespaceUri().isEmpty() &&
                r.attributes().value(QStringLiteral("href")) == b.Href && !found) {
                found = true;
                ours = depth;
                w.writeStartElement(QStringLiteral("bookmark"));
                for (const QXmlStreamAttribute& a : r.attributes()) {
                    if (a.qualifiedName() == u"modified" || a.qualifiedName() == u"visited") continue;
                    w.writeAttribute(a);
                }
                w.writeAttribute(QStringLiteral("modified"), b.Now);
                w.writeAttribute(QStringLiteral("visited"), b.Now);
                ++depth;
                continue;
            }
            if (ours >= 0 && r.namespaceUri() == kBookmarkNs && r.name() == u"application" &&
                r.attributes().value(QStringLiteral("name")) == kAppName) {
                count = r.attributes().value(QStringLiteral("count")).toLongLong();
                r.skipCurrentElement();
                continue;
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (ours >= 0 && r.namespaceUri() == kBookmarkNs && r.name() == u"applications" && !appWritten) {
                WriteApplication(w, b, count + 1);
                appWritten = true;
            } else if (ours >= 0 && depth == ours) {
                if (!appWritten) WriteInfo(w, b, count + 1);
                ours = -1;
            } else if (depth == 0 && !found) {
                WriteBookmark(w, b);
                found = true;
            }
        }
        w.writeCurrentToken(r);
    }
    return !r.hasError() && found;
}

}  // namespace

std::string RecentDocumentsFile() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? std::string() : JoinPath(data.toStdString(), "recently-used.xbel");
}

bool AddToRecentDocuments(const std::string& path, const std::string& bookmarkFile) {
    if (bookmarkFile.empty() || path.empty()) return false;
    try {
        QByteArray in;
        QFile file(QString::fromStdString(bookmarkFile));
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return false;
            in = file.readAll();
            file.close();
        }
        TBookmark b;
        b.Href = QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded);
        b.MimeType = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name();
        b.Exec = QStringLiteral("'%1 %u'").arg(QString::fromStdString(SelfExePath()));
        b.Now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        QByteArray out;
        if (!Merge(in, out, b)) {
            LogWrite(lcGui, LogLevel::Warning, "recent documents not updated: " + bookmarkFile + " is no bookmark file");
            return false;
        }
        ForceDirectories(ExtractFileDir(bookmarkFile));
        SaveFileAtomicallyWith(bookmarkFile, [&](TStream& s) { s.WriteBuffer(out.constData(), out.size()); });
        return true;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "recent documents not updated");
        return false;
    }
}

}  // namespace nv
