// m716-host: a stand-in for Jw_cad around the m716 dialog.
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) { return HostMain(std::vector<std::string>(argv + 1, argv + argc)); }
