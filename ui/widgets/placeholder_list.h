// A list that may show no item yet, only its placeholder text (« selon l'année »).
//
// Qt's pop-up takes Return and Enter only on a highlighted item: opened on such a list and
// left as it came, it stayed open whatever Return was pressed. Here Return and Enter close
// it choosing nothing, as Escape does; on a highlighted item they choose it, as before.
#pragma once

#include <QComboBox>

namespace kolvane {

void CloseOnReturnWithNoItem(QComboBox& list);

}  // namespace kolvane
