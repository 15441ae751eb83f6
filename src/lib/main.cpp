/*
 * The program entry point hands everything to startup::run.
 */
#include "lib/startup/run.h"

int main() { vqn_app_lib::startup::run(); }
