#include "settings/windows1252.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "core/utf8.h"

namespace kolvane {
namespace {

bool IsUndefinedByte(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of `in` as it can into `out`; returns false at a character it cannot
  // convert (left at the front of `in`), or at an incomplete sequence at its end.
  bool Convert(std::string_view& in, std::string& out) {
    char buffer[256];
    while (!in.empty()) {
      char* in_ptr = const_cast<char*>(in.data());  // iconv's interface is not const-correct
      std::size_t in_left = in.size();
      char* out_ptr = buffer;
      std::size_t out_left = sizeof buffer;
      const std::size_t result = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
      const int error = errno;
      out.append(buffer, out_ptr);
      in.remove_prefix(in.size() - in_left);
      if (result != static_cast<std::size_t>(-1)) continue;
      if (error == E2BIG) continue;
      return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  Converter converter("UTF-8", "WINDOWS-1252");
  std::string text;
  text.reserve(bytes.size());
  while (!converter.Convert(bytes, text)) {
    // glibc leaves the five undefined bytes unmapped; every other byte converts.
    const auto byte = static_cast<unsigned char>(bytes[0]);
    if (IsUndefinedByte(byte)) {
      text += static_cast<char>(0xC2);
      text += static_cast<char>(byte);
    } else {
      text += '?';
    }
    bytes.remove_prefix(1);
  }
  return text;
}

std::string Utf8ToWindows1252(std::string_view text) {
  Converter converter("WINDOWS-1252", "UTF-8");
  std::string bytes;
  bytes.reserve(text.size());
  while (!converter.Convert(text, bytes)) {
    char32_t code = 0;
    const std::size_t length = Utf8SequenceLength(text, code);
    if (length != 0 && code <= 0xFF && IsUndefinedByte(static_cast<unsigned char>(code))) {
      bytes += static_cast<char>(code);
    } else {
      bytes += '?';
    }
    text.remove_prefix(length != 0 ? length : 1);
  }
  return bytes;
}

}  // namespace kolvane
