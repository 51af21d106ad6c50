"""A small synthesiser for the table's sound effects (Python standard library only)."""
