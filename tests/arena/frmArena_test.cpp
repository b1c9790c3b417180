#include "WindowTest.h"
