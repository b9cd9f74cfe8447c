#pragma once
#include <QWidget>
#include "comms/qt/Timer.h"
#include "ui/common/Shared.h"
