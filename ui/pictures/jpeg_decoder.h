// JPEG pictures, decoded by the system's libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <stdexcept>

namespace kolvane {

// Raised for a file that libjpeg rejects: "Erreur JPEG #<libjpeg's message number>".
class EJPEG : public std::runtime_error {
 public:
  explicit EJPEG(int code);
  int code() const { return code_; }

 private:
  int code_;
};

// Decodes a whole JPEG file held in `data` into an RGB image. Raises EJPEG on any error
// libjpeg reports; its warnings (a truncated scan, for one) are not failures.
QImage DecodeJpeg(const QByteArray& data);

}  // namespace kolvane
