"""Generators of the table's vector artwork (SVG)."""
