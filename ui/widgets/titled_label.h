// A label that a screen reader names by a title and its text ("Horloge : 12:00:00"), so
// that what it shows is read with what it is. Its text stays what it shows.
#pragma once

#include <QLabel>
#include <QString>

namespace kolvane {

class TitledLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TitledLabel(QWidget* parent = nullptr);

  // With no title the reader's name is the text alone, as for any label.
  void SetReaderTitle(const QString& title) { title_ = title; }
  const QString& ReaderTitle() const { return title_; }
  // What the reader says in place of the text where the screen's would mislead the ear
  // ("1 € = 6,55957 francs" for "1€=6.55957 FrF"); empty for the text itself.
  void SetReaderText(const QString& text);
  // The name a reader gives the label now.
  QString ReaderName() const;

 private:
  QString title_;
  QString reader_text_;
};

}  // namespace kolvane
