// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/AppIcon.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <cstring>
#include <png.h>
#include <utility>
#include <vector>

#include "platform/Logging.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// The PNG's bytes, read through libpng's callback from memory.
struct PngSource {
    const QByteArray* data;
    qsizetype offset;
};

void readFromMemory(png_structp png, png_bytep out, size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (qsizetype(length) > source->data->size() - source->offset)
        png_error(png, "truncated");
    std::memcpy(out, source->data->constData() + source->offset, length);
    source->offset += qsizetype(length);
}

// libpng reports an error by a long jump back into this function, so nothing
// here may need destroying between png_create_read_struct and the end: the
// image is made by the caller, and only written through its row pointers.
bool decodeInto(const QByteArray& data, QImage& image, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    PngSource source{&data, 0};
    png_set_read_fn(png, &source, readFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > 1024 || height > 1024)
        png_error(png, "not an icon's size");
    // Whatever the file holds, 8-bit channels in QImage's 32-bit ARGB as it
    // lies in memory: blue, green, red, alpha on a little-endian machine.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_set_bgr(png);
    } else {
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
        png_set_swap_alpha(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        png_error(png, "unexpected layout");
    image = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        png_error(png, "out of memory");
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.scanLine(int(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

QImage decodePng(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QImage image;
    std::vector<png_bytep> rows;
    if (!decodeInto(data, image, rows))
        return {};
    return image;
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
        QImage image = decodePng(resource);
        if (image.isNull()) {
            qCWarning(lcIcon) << "cannot decode" << resource;
            continue;
        }
        // In place, in the form a pixmap keeps: one copy of each picture.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

void InstallGameIcon(QApplication& app)
{
    app.installEventFilter(new IconAfterFirstPaint(&app));
}
