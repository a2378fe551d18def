// Everything a window or handler of the program uses of the framework.
#pragma once

#include "Application.h"
#include "Controls.h"
#include "Files.h"
#include "MenuItems.h"
#include "Picture.h"
#include "Printing.h"
#include "Runtime.h"
#include "Sound.h"
#include "Types.h"
#include "Window.h"
