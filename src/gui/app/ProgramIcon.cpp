#include "app/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace corvid {

namespace {

constexpr const char* kIconFile = ":/quillcfg/icon128.png";

// Hands every request to the icon of the file, which it reads at the first request.
class FileOnFirstUseIconEngine : public QIconEngine {
public:
    explicit FileOnFirstUseIconEngine(QString fileName) : fileName_(std::move(fileName)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A ratio of 1 makes the file's icon take the picture from its own engine unchanged.
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (!(scale > 1.0)) return pixmap(size, mode, state);
        // `size` is in device pixels, a logical size times `scale`, rounded; the file's icon
        // multiplies the logical size back to exactly `size` for its engine.
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        return icon().pixmap(logical, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        icon().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        icon().addFile(fileName, size, mode, state);
    }

    // The file is compiled into the program, so its icon is there; asking does not read it.
    bool isNull() override { return loaded_ ? icon_.isNull() : false; }

    QString key() const override { return QStringLiteral("FileOnFirstUseIconEngine"); }

    QIconEngine* clone() const override {
        auto* copy = new FileOnFirstUseIconEngine(fileName_);
        copy->icon_ = icon_;
        copy->loaded_ = loaded_;
        return copy;
    }

private:
    QIcon& icon() {
        if (!loaded_) {
            icon_ = QIcon(fileName_);
            loaded_ = true;
        }
        return icon_;
    }

    QString fileName_;
    QIcon icon_;
    bool loaded_ = false;
};

} // namespace

QIcon programIcon() {
    return QIcon(new FileOnFirstUseIconEngine(QString::fromLatin1(kIconFile)));
}

} // namespace corvid
