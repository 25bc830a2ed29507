#pragma once
// A scan with the window still alive: the scanner works on a thread of its
// own while a small modal window shows how far it is and offers
// "キャンセル" (Esc too), which stops the scanner and waits for it.

#include "platform/scanner.h"

class QWidget;

namespace yk::ui {

platform::ScanOutcome scanWithProgress(QWidget *parent, const platform::ScanRequest &request);

} // namespace yk::ui
