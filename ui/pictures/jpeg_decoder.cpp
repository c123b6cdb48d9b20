#include "ui/pictures/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <string>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace kolvane {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf resume;
};

// libjpeg's error exit must not return; it jumps back into Decode, which holds no C++
// object in its frame after setjmp, so nothing is left without its destructor.
[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->resume, 1);
}

void Silent(j_common_ptr) {}

// Decodes `data` into `out`, sized here from the file's header. Returns 0, libjpeg's message
// number, or -1 when the image's memory cannot be had.
int Decode(const QByteArray* data, QImage* out) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBack;
  errors.base.output_message = Silent;
  if (setjmp(errors.resume)) {
    int code = errors.base.msg_code;
    jpeg_destroy_decompress(&info);
    return code;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data->constData()),
               static_cast<unsigned long>(data->size()));
  jpeg_read_header(&info, TRUE);
  // QImage::Format_RGB32 is B, G, R, 0xFF in memory on little-endian machines.
  info.out_color_space = JCS_EXT_BGRX;
  // The pictures are small: the fast transform is good enough and keeps decoding off the
  // start-up time.
  info.dct_method = JDCT_IFAST;
  jpeg_start_decompress(&info);
  *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                QImage::Format_RGB32);
  if (out->isNull()) {
    jpeg_destroy_decompress(&info);
    return -1;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return 0;
}

}  // namespace

EJPEG::EJPEG(int code) : std::runtime_error("Erreur JPEG #" + std::to_string(code)), code_(code) {}

QImage DecodeJpeg(const QByteArray& data) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the BGRX layout assumes little-endian");
  QImage image;
  int code = Decode(&data, &image);
  if (code == -1) throw std::bad_alloc();
  if (code != 0) throw EJPEG(code);
  return image;
}

}  // namespace kolvane
