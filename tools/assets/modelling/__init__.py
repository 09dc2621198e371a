"""What the 3D generators share: meshes, solids, the glTF writer, noise and a preview renderer."""
