// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/AppIcon.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <png.h>

#include "platform/Logging.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

QImage decodePng(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return {};
    // 32-bit ARGB in the machine's byte order, as QImage keeps it.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage decoded(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (decoded.isNull()
        || !png_image_finish_read(&image, nullptr, decoded.bits(), png_int_32(decoded.bytesPerLine()), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return decoded;
}

// Sets the icon after the first paint of any window, then goes.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_queued) {
            m_queued = true;
            // Not from inside the paint: once the event loop is free again.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(GameIcon());
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_queued = false;
};

} // namespace

QIcon GameIcon()
{
    QIcon icon;
    for (const int size : kSizes) {
        const QString resource = QStringLiteral(":/icons/marlowick-%1.png").arg(size);
        const QImage image = decodePng(resource);
        if (image.isNull()) {
            qCWarning(lcIcon) << "cannot decode" << resource;
            continue;
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void InstallGameIcon(QApplication& app)
{
    app.installEventFilter(new IconAfterFirstPaint(&app));
}
