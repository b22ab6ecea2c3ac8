#pragma once

// Stands in for the system's browser: takes the addresses of one URL scheme while it lives and
// opens nothing.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace lunawa::test {

class LinkCatcher : public QObject {
    Q_OBJECT

public:
    explicit LinkCatcher(const QString& scheme = QStringLiteral("https")) : scheme_(scheme) {
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }
    LinkCatcher(const LinkCatcher&) = delete;
    LinkCatcher& operator=(const LinkCatcher&) = delete;
    LinkCatcher(LinkCatcher&&) = delete;
    LinkCatcher& operator=(LinkCatcher&&) = delete;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QString scheme_;
};

} // namespace lunawa::test
