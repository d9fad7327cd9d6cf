"""Turns the jobs that the modules under art/ and sounds/ declare into files."""
