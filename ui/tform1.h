// TForm1, the main window: the whole visible program.
//
// The pipeline, class by class:
//   key -> NumberEdit (Edit1KeyPress, Edit1KeyDown) -> Edit1's text -> textChanged ->
//   TForm1::Edit1Change -> CurrencyConverter (ParseNumber, the rate, FormatNumber) ->
//   LineEditField -> Edit2's text.
//   The settings: the settings file -> ReadSettings -> SettingsState and four controls
//   (LoadSettings), and back on close (SaveSettings -> WriteSettings).
//   The calculator edit: CalculatorPopup (Calculator) -> CalcEdit's value -> its text ->
//   SpeedButton2Click -> Edit1; Edit2's text -> SpeedButton3Click -> CalcEditField
//   (CalcEditValue) -> CalcEdit's value.
// Every control's signal reaches its handler through RunHandler (handler_guard.h), so a
// failure is shown by the error box and never crosses Qt.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "core/conversion.h"
#include "settings/settings_state.h"
#include "ui/field_adapters.h"
#include "ui/form_registration.h"
#include "ui/shape_animation.h"
#include "ui/tform1_design.h"
#include "ui/tray_icon.h"
#include "ui/window_drag.h"
#include "ui/window_shape.h"

namespace kolvane {

class TForm1;

// The main window, set as soon as its construction starts (before its constructor body),
// and back to null when it ends or fails.
extern TForm1* Form1;

// Where the window finds its files.
struct TForm1Files {
  std::string settings_path;    // the INI file
  QStringList picture_folders;  // searched in order for each picture (DefaultPictureFolders)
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
  void FormActivate();
  void ImageMouseMove(Qt::MouseButtons buttons, int x, int y);
  // Image1Click .. Image12Click.
  void ImageClick(int flag);
  void SpeedButton1Click();
  void Edit1Change();
  char32_t Edit1KeyPress(char32_t key);
  void Edit1KeyDown(int& key);
  void CheckBox1Click();
  void CheckBox2Click();
  void SpeedButton5Click();
  void SpeedButton4Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void Label4Click();
  void Label5Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void TrayIcon1Restore();
  void Restaurer1Click();
  // Saves like a close (raising what SaveSettings raises, the program then stays), then
  // ends the main loop.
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
  // How many times FormActivate has run: once a run.
  int activations() const { return activations_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // FormClose: saves the settings; a refused write keeps the window open.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Wire();
  void LoadPictures();

  FormRegistration<TForm1> registration_;  // first, so Form1 is set before anything else runs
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
  // "Fenêtre en 1er plan" as the settings file holds it: saved back unchanged where the
  // platform cannot keep a window on top, and the box is left unchecked and disabled.
  bool premier_plan_ = false;
  bool shown_ = false;
  bool activated_ = false;
  int activations_ = 0;
};

}  // namespace kolvane
