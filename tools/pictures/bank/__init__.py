"""Picture modules of the question bank: one file per group of exam topics.

Each module imports draw (for the device symbols, save_hotspot, save_dragdrop,
console_picture and draw_solution) and defines draw_pictures(), which draws
every picture its items name.  draw.py runs them all after its own pictures.
"""
