// Draws every picture the program ships: the window's background, the twelve flags, the
// button glyphs and the program icon in the hicolor theme's sizes, into the
// folder given as the only argument.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <vector>

// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

namespace {

QString out_dir;

bool Save(const QImage& image, const QString& name, const char* format, int quality = -1) {
  QString path = QDir(out_dir).filePath(name);
  if (image.save(path, format, quality)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// A five-pointed star of outer radius r around c.
QPainterPath Star(QPointF c, double r) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    double radius = i % 2 ? r * 0.4 : r;
    double angle = -M_PI / 2 + i * M_PI / 5;
    QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// Written with libjpeg, every channel at full resolution: Qt's writer halves the colour
// channels (4:2:0), which smears the flags' thin stripes.
bool SaveJpeg(const QImage& image, const QString& name, int quality) {
  const QString path = QDir(out_dir).filePath(name);
  FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  for (int i = 0; i < info.num_components; ++i)
    info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

// Every picture is drawn at 1x, and at 2x and 3x for high-density screens: "name@2x.ext".
constexpr int kScales[] = {1, 2, 3};

QString AtScale(const char* name, int scale) {
  QString file = QString::fromLatin1(name);
  if (scale == 1) return file;
  const int dot = static_cast<int>(file.lastIndexOf('.'));
  return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

// --- Flags, drawn on a 24 x 16 grid at 8 times the size, then scaled down smoothly. -------

constexpr int kScale = 8;
constexpr int kFlagW = 24, kFlagH = 16;

using FlagDrawing = std::function<void(QPainter&, double w, double h)>;

QImage Flag(const FlagDrawing& draw, int scale) {
  QImage big(kFlagW * kScale, kFlagH * kScale, QImage::Format_RGB32);
  big.fill(Qt::white);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  draw(p, big.width(), big.height());
  p.end();
  return big.scaled(kFlagW * scale, kFlagH * scale, Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation);
}

void SaveFlag(const FlagDrawing& draw, const char* name) {
  for (int scale : kScales) SaveJpeg(Flag(draw, scale), AtScale(name, scale), 95);
}

void Vertical(QPainter& p, double w, double h, QColor a, QColor b, QColor c) {
  p.fillRect(QRectF(0, 0, w / 3, h), a);
  p.fillRect(QRectF(w / 3, 0, w / 3, h), b);
  p.fillRect(QRectF(2 * w / 3, 0, w - 2 * w / 3, h), c);
}

void Horizontal(QPainter& p, double w, double h, QColor a, QColor b, QColor c) {
  p.fillRect(QRectF(0, 0, w, h / 3), a);
  p.fillRect(QRectF(0, h / 3, w, h / 3), b);
  p.fillRect(QRectF(0, 2 * h / 3, w, h - 2 * h / 3), c);
}

void DrawFlags() {
  SaveFlag([](QPainter& p, double w,
              double h) { Vertical(p, w, h, QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)); },
           "french_gs.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {  // 1 : 2 : 1
        p.fillRect(QRectF(0, 0, w, h), QColor(170, 21, 27));
        p.fillRect(QRectF(0, h / 4, w, h / 2), QColor(241, 191, 0));
      },
      "12.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {
        Vertical(p, w, h, Qt::black, QColor(253, 218, 36), QColor(239, 51, 64));
      },
      "drap007.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {  // Nordic cross, 5 : 3 : 10 by 4 : 3 : 4
        p.fillRect(QRectF(0, 0, w, h), Qt::white);
        QColor blue(0, 47, 108);
        p.fillRect(QRectF(w * 5 / 18, 0, w * 3 / 18, h), blue);
        p.fillRect(QRectF(0, h * 4 / 11, w, h * 3 / 11), blue);
      },
      "finlandW.jpg");
  SaveFlag([](QPainter& p, double w,
              double h) { Vertical(p, w, h, QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)); },
           "flag_italie.jpg");
  SaveFlag([](QPainter& p, double w,
              double h) { Horizontal(p, w, h, Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)); },
           "germany_gs.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {
        Horizontal(p, w, h, QColor(174, 28, 40), Qt::white, QColor(33, 70, 139));
      },
      "paysbasW.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {  // nine stripes, a cross on five of them
        QColor blue(13, 94, 175);
        double s = h / 9;
        for (int i = 0; i < 9; ++i) p.fillRect(QRectF(0, i * s, w, s), i % 2 ? Qt::white : blue);
        p.fillRect(QRectF(0, 0, 5 * s, 5 * s), blue);
        p.fillRect(QRectF(2 * s, 0, s, 5 * s), Qt::white);
        p.fillRect(QRectF(0, 2 * s, 5 * s, s), Qt::white);
      },
      "greeceW.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {
        Vertical(p, w, h, QColor(22, 155, 98), Qt::white, QColor(255, 136, 62));
      },
      "Irelande1.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {
        Horizontal(p, w, h, QColor(200, 16, 46), Qt::white, QColor(200, 16, 46));
      },
      "drap005.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {
        Horizontal(p, w, h, QColor(237, 41, 57), Qt::white, QColor(0, 161, 222));
      },
      "luxemboW.jpg");
  SaveFlag(
      [](QPainter& p, double w, double h) {  // green 2/5, red 3/5, the sphere and shield
        p.fillRect(QRectF(0, 0, w * 2 / 5, h), QColor(0, 102, 0));
        p.fillRect(QRectF(w * 2 / 5, 0, w * 3 / 5, h), QColor(255, 0, 0));
        QPointF c(w * 2 / 5, h / 2);
        double r = h * 0.3;
        p.setBrush(QColor(255, 221, 0));
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(c, r * 0.62, r * 0.62);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - r * 0.35, c.y() - r * 0.42, r * 0.7, r * 0.8), 8, 8);
      },
      "portugaW.jpg");
}

// --- The background: 336 x 323, seen through an inscribed ellipse. ------------------------

QImage Background(int scale) {
  const int w = 336, h = 323;
  QImage image(w * scale, h * scale, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  const QColor navy(18, 34, 78), deep(8, 16, 40), gold(214, 175, 70), cream(246, 240, 222);

  QRadialGradient sky(QPointF(w / 2.0, h / 2.0), w * 0.62);
  sky.setColorAt(0, QColor(40, 66, 128));
  sky.setColorAt(0.7, navy);
  sky.setColorAt(1, deep);
  p.fillRect(image.rect(), sky);

  // A light band behind the blue unit labels, the "TVA" label and the flags.
  QPainterPath band;
  band.addRoundedRect(QRectF(14, 92, w - 28, 114), 26, 26);
  QLinearGradient light(0, 92, 0, 206);
  light.setColorAt(0, cream);
  light.setColorAt(1, QColor(228, 218, 190));
  p.fillPath(band, light);
  p.setPen(QPen(gold, 1.5));
  p.drawPath(band);

  // A dark plate under the yellow "Changer".
  p.setPen(Qt::NoPen);
  p.setBrush(navy);
  p.drawRoundedRect(QRectF(133, 146, 55, 26), 7, 7);

  // Gold rings along the window's edge, and twelve stars between them.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(gold, 3));
  p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
  p.setPen(QPen(gold.darker(130), 1));
  p.drawEllipse(QRectF(9, 9, w - 18, h - 18));
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  for (int i = 0; i < 12; ++i) {
    double angle = qDegreesToRadians(15.0 + 30.0 * i);
    QPointF c(w / 2.0 + (w / 2.0 - 14) * std::cos(angle),
              h / 2.0 - (h / 2.0 - 14) * std::sin(angle));
    if (c.y() > 92 && c.y() < 206) continue;  // the band holds the flags there
    p.drawPath(Star(c, 4.5));
  }

  // The name, and the two links the invisible click areas sit on.
  QFont script;
  script.setFamilies({"Z003", "URW Chancery L", "serif"});
  script.setPixelSize(22);
  p.setFont(script);
  p.setPen(gold);
  p.drawText(QRectF(0, 66, w, 26), Qt::AlignCenter, "Kolvane");

  QFont sans;
  sans.setFamilies({"Liberation Sans", "DejaVu Sans", "sans-serif"});
  sans.setPixelSize(11);
  p.setFont(sans);
  p.setPen(QColor(236, 214, 150));
  p.drawText(QRectF(96, 264, 145, 21), Qt::AlignCenter, QString::fromUtf8("✉ kolvane@example.org"));
  p.drawText(QRectF(107, 288, 133, 17), Qt::AlignCenter, "www.example.org");
  p.setPen(QPen(gold.darker(150), 1));
  p.drawLine(QPointF(120, 285.5), QPointF(216, 285.5));
  p.end();
  return image;
}

void DrawBackground() {
  for (int scale : kScales) SaveJpeg(Background(scale), AtScale("image4.jpg", scale), 92);
}

// --- Glyphs: the colour of the bottom-left pixel is the transparent one. ------------------

const QColor kClear(255, 0, 255);

QImage Canvas(int w, int h, int scale = 1) {
  QImage image(w * scale, h * scale, QImage::Format_RGB32);
  image.fill(kClear);
  return image;
}

// Antialiasing blends the glyph into the magenta; each pixel becomes wholly the glyph's
// colour or wholly clear, by which of the two it is nearer (red tells them apart here).
void Harden(QImage& glyph, QRgb colour) {
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      glyph.setPixel(x, y, qRed(glyph.pixel(x, y)) > 127 ? kClear.rgb() : colour);
}

// An arrow from the calculator to the amount (down-left) or back (up-right).
QImage Arrow(bool down, int scale) {
  QImage image = Canvas(16, 16, scale);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 230, 140));
  QPolygon shaft = down ? QPolygon({{9, 1}, {12, 1}, {12, 9}, {9, 9}})
                        : QPolygon({{4, 7}, {7, 7}, {7, 15}, {4, 15}});
  p.drawPolygon(shaft);
  QPolygon head =
      down ? QPolygon({{5, 9}, {16, 9}, {10, 15}}) : QPolygon({{0, 7}, {11, 7}, {5, 1}});
  p.drawPolygon(head);
  return image;
}

QImage Close(int scale) {
  QImage close = Canvas(9, 9, scale);
  {
    QPainter p(&close);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(1.5, 1.5), QPointF(7.5, 7.5));
    p.drawLine(QPointF(7.5, 1.5), QPointF(1.5, 7.5));
  }
  Harden(close, qRgb(0, 0, 0));
  return close;
}

QImage Reduce(int scale) {
  QImage reduce = Canvas(9, 9, scale);
  QPainter p(&reduce);
  p.scale(scale, scale);
  p.fillRect(QRect(1, 6, 7, 2), Qt::black);
  return reduce;
}

// The configuration button: a cog, normal then greyed, side by side.
QImage Cogs(int scale) {
  QImage both = Canvas(32, 16, scale);
  QPainter p(&both);
  p.scale(scale, scale);
  p.setPen(Qt::NoPen);
  for (int half = 0; half < 2; ++half) {
    p.setBrush(half ? QColor(128, 128, 128) : QColor(40, 60, 110));
    for (int i = 0; i < 8; ++i) {
      p.save();
      p.translate(8 + 16 * half, 8);
      p.rotate(45.0 * i);
      p.drawRect(QRectF(-1.5, -8, 3, 4));
      p.restore();
    }
    p.drawEllipse(QPointF(8 + 16 * half, 8), 5, 5);
    p.setBrush(kClear);
    p.drawEllipse(QPointF(8 + 16 * half, 8), 2, 2);
  }
  return both;
}

// The purchasing-power button: a gold coin and an arrow rising beside it, what an old amount
// is worth now. Drawn without antialiasing, as the cog, so that no edge blends into the
// transparent colour.
QImage RisingCoin(int scale) {
  QImage image = Canvas(16, 16, scale);
  QPainter p(&image);
  p.scale(scale, scale);
  const QColor navy(40, 60, 110), gold(222, 176, 52), green(0, 120, 50);
  p.setPen(QPen(navy, 1.5));
  p.setBrush(gold);
  p.drawEllipse(QPointF(6, 10), 5, 5);
  p.setPen(QPen(navy, 1));
  p.drawLine(QPointF(6, 7.5), QPointF(6, 12.5));
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  p.drawRect(QRectF(12, 5, 3, 10));
  p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(17, 6), QPointF(13.5, 1)}));
  return image;
}

void DrawGlyphs() {
  for (int scale : kScales) {
    Save(Arrow(true, scale), AtScale("m24.bmp", scale), "BMP");
    Save(Arrow(false, scale), AtScale("m23.bmp", scale), "BMP");
    Save(Close(scale), AtScale("close.bmp", scale), "BMP");
    Save(Reduce(scale), AtScale("reduction.bmp", scale), "BMP");
    Save(Cogs(scale), AtScale("bitbtn3.bmp", scale), "BMP");
    Save(RisingCoin(scale), AtScale("purchasing_power.bmp", scale), "BMP");
  }
}

// --- The icon: a gold euro sign on a navy disc with a flag-coloured ring. -----------------

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  double s = size / 32.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 175, 70));
  p.drawEllipse(QRectF(0.5 * s, 0.5 * s, 31 * s, 31 * s));
  p.setBrush(QColor(18, 34, 78));
  p.drawEllipse(QRectF(2.5 * s, 2.5 * s, 27 * s, 27 * s));
  QFont font;
  font.setFamilies({"Liberation Sans", "DejaVu Sans", "sans-serif"});
  font.setBold(true);
  font.setPixelSize(int(20 * s));
  p.setFont(font);
  p.setPen(QColor(255, 221, 0));
  p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString::fromUtf8("€"));
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  out_dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out_dir);
  DrawBackground();
  DrawFlags();
  DrawGlyphs();
  // The program's icon, in the sizes of the hicolor theme: the window's and the menu's.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QString("icons/hicolor/%1x%1/apps").arg(size);
    QDir(out_dir).mkpath(folder);
    Save(DrawIcon(size), folder + "/org.example.Kolvane.png", "PNG");
  }
  return 0;
}
