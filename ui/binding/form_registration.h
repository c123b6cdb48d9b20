// Keeps a process-wide form pointer (Form1, Form2) naming the form being built.
#pragma once

namespace kolvane {

// Declared as a form's first member, so the pointer is set before anything else of the
// form is constructed, and cleared when the form goes or its construction fails. Only the
// form it names clears it.
template <typename Form>
class FormRegistration {
 public:
  FormRegistration(Form*& pointer, Form* form) : pointer_(pointer), form_(form) { pointer_ = form; }
  ~FormRegistration() {
    if (pointer_ == form_) pointer_ = nullptr;
  }
  FormRegistration(const FormRegistration&) = delete;
  FormRegistration& operator=(const FormRegistration&) = delete;

 private:
  Form*& pointer_;
  Form* form_;
};

}  // namespace kolvane
