#pragma once
#include <QTimer>
