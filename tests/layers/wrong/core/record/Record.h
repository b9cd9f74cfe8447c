#pragma once
#include "core/table/Table.h"
