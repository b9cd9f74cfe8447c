#include "comms/qt/Timer.h"
#include "ui/window/Window.h"
