# The desktop program orrivane (Qt 6 Widgets).
