#include "addtarget.h"

AddTargetRecord AddTarget;
