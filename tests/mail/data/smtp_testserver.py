"""A loopback SMTP server for the mail tests (aiosmtpd).

Every accepted mail goes into the folder as N.eml (the data as received) and N.rcpt (the envelope
sender, then one recipient a line), both written before the server answers. Prints READY when it
listens and runs until stdin closes.
"""
import argparse
import os
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Ablage:
    def __init__(self, ordner):
        self.ordner = ordner
        self.n = 0

    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        basis = os.path.join(self.ordner, str(self.n))
        for endung, inhalt in ((".rcpt", "\n".join([envelope.mail_from] + envelope.rcpt_tos).encode()),
                               (".eml", envelope.original_content)):
            with open(basis + endung + ".tmp", "wb") as f:
                f.write(inhalt)
            os.rename(basis + endung + ".tmp", basis + endung)
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--dir", required=True)
    p.add_argument("--mode", choices=["plain", "starttls", "implicit"], default="plain")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    a = p.parse_args()

    kwargs = {}
    tls = None
    if a.mode != "plain":
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(a.cert, a.key)
    if a.mode == "starttls":
        kwargs["tls_context"] = tls
        kwargs["require_starttls"] = True
    if a.user:
        def pruefe(server, session, envelope, mechanism, auth_data):
            ok = auth_data.login == a.user.encode() and auth_data.password == a.password.encode()
            return AuthResult(success=ok)
        kwargs["authenticator"] = pruefe
        kwargs["auth_required"] = True
        kwargs["auth_require_tls"] = False
    controller = Controller(Ablage(a.dir), hostname="127.0.0.1", port=a.port,
                            ssl_context=tls if a.mode == "implicit" else None,
                            server_hostname="localhost", **kwargs)
    controller.start()
    print("READY", flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
