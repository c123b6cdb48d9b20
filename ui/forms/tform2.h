// TForm2, the configuration dialog: its controls bound to the handler logic of
// form/configuration.h. Created once, hidden, after the main window, and shown
// application-modal by the main window's BitBtn3 for every opening.
#pragma once

#include <QDialog>

#include "core/number_text.h"
#include "form/configuration.h"
#include "settings/settings_state.h"
#include "ui/binding/form_glue.h"
#include "ui/forms/tform2_design.h"
#include "ui/widgets/field_adapters.h"

namespace kolvane {

class TForm2 : public QDialog {
 public:
  // `parent` is the main window: the dialog stays above it.
  TForm2(SettingsState& state, const Separators& seps, QWidget* parent = nullptr);
  ~TForm2() override;

  // The handlers, named after their control and event.
  // Loads the controls from the settings. Raises EConvertError when TVA is not a number;
  // the boxes are set by then and Edit1 keeps its text.
  void FormActivate();
  void OuverturClick();
  void FermeturClick();
  void PointClick();
  // Stores Edit1's text in TVA ("0" for an empty text) and closes the dialog. Raises
  // EConvertError for a text that is not a number: the dialog stays open, TVA unchanged.
  void BitBtn1Click();
  char32_t Edit1KeyPress(char32_t key);
  void Edit1KeyDown(int& key);

  const TForm2Design& design() const { return d_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Hands the focus back to the main window, whichever way the dialog was closed.
  void hideEvent(QHideEvent* event) override;

 private:
  void Wire();

  FormActivation activation_{[this] { FormActivate(); }};  // armed by each showing
  SettingsState& state_;
  const Separators& seps_;
  TForm2Design d_;
  LineEditField edit1_;
  CheckBoxField ouvertur_;
  CheckBoxField fermetur_;
  CheckBoxField point_;
  Configuration configuration_;
};

}  // namespace kolvane
