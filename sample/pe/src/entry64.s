# Entry point of the 64-bit sample applications: returns 0 at once, which ends the process.
	.text
	.globl	start
start:
	xorl	%eax, %eax
	ret
