// Resource identifiers shared by the resource script and the code.
#pragma once

#define IDI_M716 1
#define IDD_FORM1 100
#define IDD_REGISTER 101
