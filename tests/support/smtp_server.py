#!/usr/bin/env python3
"""A loopback SMTP submission server for the mail tests: STARTTLS required, then AUTH with one account.

Usage: smtp_server.py FOLDER USER PASSWORD. Makes a throw-away CA and a certificate for "localhost" in FOLDER
(ca.pem), stores every mail it accepts as FOLDER/mail-N.eml, prints "READY <port>" once it listens and runs until
its standard input closes.
"""
import socket
import ssl
import subprocess
import sys
from pathlib import Path

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def make_certificates(folder: Path) -> None:
    def run(*args: str) -> None:
        subprocess.run(["openssl", *args], check=True, capture_output=True)

    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=Scrapline test CA",
        "-keyout", str(folder / "ca.key"), "-out", str(folder / "ca.pem"))
    run("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
        "-keyout", str(folder / "server.key"), "-out", str(folder / "server.csr"))
    (folder / "san.cnf").write_text("subjectAltName=DNS:localhost,IP:127.0.0.1\n")
    run("x509", "-req", "-in", str(folder / "server.csr"), "-CA", str(folder / "ca.pem"),
        "-CAkey", str(folder / "ca.key"), "-CAcreateserial", "-days", "1", "-extfile", str(folder / "san.cnf"),
        "-out", str(folder / "server.pem"))


class Keep:
    def __init__(self, folder: Path) -> None:
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        (self.folder / f"mail-{self.count}.eml").write_bytes(envelope.original_content or envelope.content)
        return "250 OK"


def main() -> None:
    folder, user, password = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    folder.mkdir(parents=True, exist_ok=True)
    # The refused handshakes that the tests provoke are logged here, not on the test's terminal.
    sys.stderr = open(folder / "server.log", "w")
    make_certificates(folder)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(str(folder / "server.pem"), str(folder / "server.key"))

    def authenticate(server, session, envelope, mechanism, data):
        ok = isinstance(data, LoginPassword) and data.login.decode() == user and data.password.decode() == password
        return AuthResult(success=ok)

    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    controller = Controller(Keep(folder), hostname="127.0.0.1", port=port, tls_context=context,
                            require_starttls=True, auth_required=True, authenticator=authenticate,
                            server_hostname="localhost")
    controller.start()
    print(f"READY {port}", flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
