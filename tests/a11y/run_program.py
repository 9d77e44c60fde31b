"""Runs the program and arguments given inside the session run-session made, and exits with its
status: run-session - run_program.py PROGRAM [ARGUMENTS...]."""

import subprocess
import sys

sys.exit(subprocess.run(sys.argv[1:], check=False).returncode)
