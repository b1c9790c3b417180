# Installation and the Debian package (filled in by the delivery work).
