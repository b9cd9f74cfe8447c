#pragma once
#include <QString>
#include "ui/common/Shared.h"
#include "core/table/Table.h"
