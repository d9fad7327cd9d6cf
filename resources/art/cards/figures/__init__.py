"""Court figures. Each is a bust in a box from x -50 to 50 and y 0 to 100, painted in layers."""
