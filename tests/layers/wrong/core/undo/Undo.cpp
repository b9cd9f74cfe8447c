#include "core/record/Record.h"
#include <vector>
