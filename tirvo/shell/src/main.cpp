// tirvo: a Go board for two players at one computer. Takes no command line.
#include "tirvo/shell/shell.h"

namespace {
tirvo::shell::Shell shell;  // the one game for the program's whole run
}

int main() {
  shell.INIT();
  return shell.MENU();
}
