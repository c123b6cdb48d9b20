// TForm1, the main window: the whole visible program.
//
// The pipeline, class by class:
//   key -> NumberEdit (Edit1KeyPress, Edit1KeyDown) -> Edit1's text -> textChanged ->
//   TForm1::Edit1Change -> CurrencyConverter (TextConversion, the engine of kolvane-convert)
//   -> LineEditField -> Edit2's text.
//   The settings: the settings file -> ReadSettings -> SettingsState and the three controls
//   that show settings (LoadSettings, shown_settings.h), and back on close (SaveSettings ->
//   WriteSettings).
//   The calculator edit: CalculatorPopup (Calculator) -> CalcEdit's value -> its text ->
//   SpeedButton2Click -> Edit1; Edit2's text -> SpeedButton3Click -> CalcEditField
//   (CalcEditValue) -> CalcEdit's value.
// Every control's signal reaches its handler through RunHandler (handler_guard.h, bound by
// form_glue.h), so a failure is shown by the error box and never crosses Qt.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "form/conversion.h"
#include "form/shown_settings.h"
#include "settings/settings_state.h"
#include "ui/accessibility/reader_announcer.h"
#include "ui/binding/form_glue.h"
#include "ui/forms/tform1_design.h"
#include "ui/platform/tray_icon.h"
#include "ui/platform/window_drag.h"
#include "ui/shape/shape_animation.h"
#include "ui/shape/window_shape.h"
#include "ui/widgets/field_adapters.h"

namespace kolvane {

class PurchasingPowerWindow;
class TForm2;

// Where the window finds its files.
struct TForm1Files {
  std::string settings_path;    // the INI file
  QStringList picture_folders;  // searched in order for each picture (DefaultPictureFolders)
  bool create_settings_folder = false;  // made by the first save (an installed program's)
};

class TForm1 : public QWidget {
 public:
  // How long a shown window waits for its first activation before showing its full shape.
  static constexpr int kActivationWaitMs = 1000;

  // Builds the design, then LoadSettings. Raises what LoadSettings raises (the settings
  // file, a picture file).
  TForm1(SettingsState& state, const Separators& seps, TForm1Files files);
  ~TForm1() override;

  void LoadSettings();
  // Raises ESettingsWriteError when the file cannot be written.
  void SaveSettings();

  // The handlers, named after their control and event.
  // The window takes the focus for the first time: it grows into its ellipse.
  void FormActivate();
  // The mouse moves over the background: a held left button drags the window.
  void ImageMouseMove(Qt::MouseButtons buttons, int x, int y);
  // Image1Click .. Image12Click: a flag picks its currency, its name and rate show, and
  // both fields go back to 0.
  void ImageClick(int flag);
  // "Changer": euros and the national currency swap fields, and both go back to 0.
  void SpeedButton1Click();
  // The amount changes: the result follows.
  void Edit1Change();
  // A character typed into the amount: "." becomes the decimal separator, blanks and signs
  // are dropped.
  char32_t Edit1KeyPress(char32_t key);
  // Delete in the amount: the amount becomes "0" first.
  void Edit1KeyDown(int& key);
  // "Valeur arrondie": the result in 2 decimals, or 4.
  void CheckBox1Click();
  // "Fenêtre en 1er plan": the window stays above the others, or not.
  void CheckBox2Click();
  // "+": the VAT is added to the amount.
  void SpeedButton5Click();
  // "-": the VAT is taken off the amount.
  void SpeedButton4Click();
  // The arrow under the calculator edit's left end: its number becomes the amount.
  void SpeedButton2Click();
  // The arrow under its right end: the result goes into the calculator edit.
  void SpeedButton3Click();
  // The mail link: a mail to the author opens.
  void Label4Click();
  // The site link: the product's site opens.
  void Label5Click();
  // The close button: the window shrinks away, and the settings are saved.
  void BitBtn1Click();
  // The button left of it: the window hides to the notification area.
  void BitBtn2Click();
  // The gear: the "Configuration" dialog opens.
  void BitBtn3Click();
  // The purchasing-power button, or its keys: the « Pouvoir d'achat » window opens with the
  // amount and the currency, or comes to the front where it is open.
  void PurchasingPowerButtonClick();
  // The dialog the gear opens, built by start-up after the window (none until then).
  void SetDialog(TForm2* dialog) { dialog_ = dialog; }
  // A click on the notification-area icon: the window comes back.
  void TrayIcon1Restore();
  // The icon's "Restaurer": the window comes back.
  void Restaurer1Click();
  // The icon's "Quitter": saves like a close (raising what SaveSettings raises, the
  // program then stays), then ends the main loop.
  void Quitter1Click();

  // The session is ending (the session manager's commit-data request): the settings are
  // saved if they can be, without a word when they cannot, since no one can answer.
  void SessionEnding() noexcept;
  // The application's end, after the loop: the icon goes.
  void ApplicationEnding() noexcept;

  const TForm1Design& design() const { return d_; }
  WindowShaper& shaper() { return shaper_; }
  const ShapeAnimation& animation() const { return animation_; }
  TrayIcon& tray() { return tray_; }
  const ReaderAnnouncer& announcer() const { return announcer_; }
  // How many times FormActivate has run: once a run.
  int activations() const { return activation_.Runs(); }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // FormClose: saves the settings; a refused write keeps the window open.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Wire();
  void LoadPictures();
  // The controls that show the settings the window holds in its controls.
  ShownSettingFields ShownSettings();
  // After the selection or the direction changes: the selected flag is marked (for a
  // screen reader) and both fields are described by their currency.
  void FollowSelection();
  // After a change the user made: the reader says the result and its currency, without
  // the focus moving (the last one alone while they type).
  void AnnounceResult();

  // Armed once: FormActivate runs when the window first takes the focus. Before the
  // controls, since the window sees events while they are made.
  FormActivation activation_{[this] { FormActivate(); }, true};
  SettingsState& state_;
  const Separators& seps_;
  TForm1Files files_;
  TForm1Design d_;
  LineEditField edit1_;
  LineEditField edit2_;
  CalcEditField calc_edit_;
  LabelField group_box2_;
  LabelField panel1_;
  CheckBoxField check_box1_;
  CheckBoxField check_box2_;
  WidgetTopField label1_top_;
  WidgetTopField group_box2_top_;
  CurrencyConverter converter_;
  WindowShaper shaper_{*this};
  ShapeAnimation animation_{shaper_};
  WindowDrag drag_{*this};
  TrayIcon tray_{*this};
  ReaderAnnouncer announcer_{*this};
  bool shown_ = false;
  TForm2* dialog_ = nullptr;
  PurchasingPowerWindow* power_window_ = nullptr;  // a child, made at its first opening
};

}  // namespace kolvane
